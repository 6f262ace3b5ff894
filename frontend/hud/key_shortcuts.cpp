/*
 * Passes key presses on to HUD controls. A hidden control makes pressControl fail, so the next is
 * tried; stopping at the first success keeps one press from also hitting a control it has just
 * revealed.
 */
#include "frontend/hud/key_shortcuts.h"

#include "frontend/hud/panel_stack.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/input_state.h"

namespace frontend::hud {

void KeyShortcuts::onUpdate() {
    const dw::InputState& input = dw::InputState::of(world());
    for (const Shortcut& shortcut : shortcuts) {
        if (!input.wasPressedThisFrame(shortcut.key)) continue;
        for (const dw::Ref<dw::SceneObject>& control : shortcut.controls) {
            if (dw::SceneObject* shown = control.get(); shown && pressControl(*shown)) break;
        }
    }
}

} // namespace frontend::hud
