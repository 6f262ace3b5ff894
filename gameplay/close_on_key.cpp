/*
 * Polls one key each update and deactivates its own object on a press.
 */
#include "gameplay/close_on_key.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"

void CloseOnKey::onUpdate() {
    if (dw::InputState::of(world()).wasPressedThisFrame(key)) object().setActive(false);
}
