#include "platform/kits/fps/attack_key.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/ui/input_state.h"

namespace dw::fps {

void AttackKey::onUpdate() {
    InputState& input = InputState::of(world());
    for (const auto& key : keys) {
        if (!input.isKeyDown(key)) continue;
        // Refused while the last swing is still under way: the next starts when it lets it.
        if (auto* attack = object().getComponent<PlayerAttack>()) attack->attack();
        return;
    }
}

} // namespace dw::fps
