#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace dw::fps {

// Swings the player's weapon while one of its keys is held, a swing as soon as the last one lets
// it: the left mouse button while the pointer looks around ("Mouse0"), which the on-screen fire
// button also holds. Sits next to the PlayerAttack it drives.
class AttackKey : public Component {
public:
    std::vector<std::string> keys{"Mouse0"};

protected:
    void onUpdate() override;
};

} // namespace dw::fps
