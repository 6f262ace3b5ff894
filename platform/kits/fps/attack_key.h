#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace dw::fps {

// Swings the player's weapon when one of its keys is pressed: on the desktop the left mouse
// button while the pointer looks around ("Mouse0"), or E. Sits next to the PlayerAttack it drives.
class AttackKey : public Component {
public:
    std::vector<std::string> keys{"Mouse0", "E"};

protected:
    void onUpdate() override;
};

} // namespace dw::fps
