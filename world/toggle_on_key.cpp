/*
 * Flips the target's own active state on the frame the key goes down; without a target, nothing
 * happens.
 */
#include "world/toggle_on_key.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"

void ToggleOnKey::onUpdate() {
    dw::SceneObject* shown = target.get();
    if (shown && dw::InputState::of(world()).wasPressedThisFrame(key)) shown->setActive(!shown->activeSelf());
}
