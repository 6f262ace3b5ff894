#pragma once

#include <cstdint>

#include "platform/engine/component.h"

// Takes its object away totalcount seconds of game time after it starts: dropped things do not
// pile up in the world.
class CountDownDropItems : public dw::Component {
public:
    std::int32_t totalcount = 0;  // seconds the object exists; set in the scene

protected:
    void onStart() override;
};
