#include "platform/kits/fps/attack_key.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/ui/input_state.h"

namespace dw::fps {

void AttackKey::onUpdate() {
    InputState& input = InputState::of(world());
    for (const auto& key : keys) {
        if (!input.wasPressedThisFrame(key)) continue;
        if (auto* attack = object().getComponent<PlayerAttack>()) attack->attack();
        return;
    }
}

} // namespace dw::fps
