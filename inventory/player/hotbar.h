#pragma once

#include "platform/engine/component.h"

#include <cstdint>
#include <string>
#include <vector>

// The quick-use bar: the only panel that stays on screen when the scene starts. The key of a
// slot uses the item in it as a secondary click would.
class Hotbar : public dw::Component {
public:
    // One key per slot, named as the input state names keys ("1", "F1"); empty for none.
    std::vector<std::string> keyCodesForSlots = std::vector<std::string>(999);
    std::int32_t slotsInTotal = 0;

    // Sets slotsInTotal to the panel's width x height and returns it.
    std::int32_t getSlotsInTotal();

protected:
    void onUpdate() override;
};
