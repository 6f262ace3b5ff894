/*
 * Picks the one tutorial step to put into words on this frame and shows or hides the hint panel to
 * match. The words start empty on each update, so whatever ends the search early also clears the
 * hint.
 */
#include "frontend/hud/tutorial_hints.h"

#include "frontend/hud/key_labels.h"
#include "frontend/hud/panel_stack.h"
#include "gameplay/tutorial/tutorial_handler.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/input_state.h"
#include "platform/ui/text.h"

namespace frontend::hud {

void TutorialHints::onUpdate() {
    const dw::InputState& input = dw::InputState::of(world());
    const dw::InputDevice device = input.device();
    std::string words;
    // The steps are looked at whatever the device: a bag opened by its key counts in touch play too.
    for (const Step& step : steps) {
        const dw::SceneObject* control = step.control.get();
        auto* handler = control ? control->getComponent<TutorialHandler>() : nullptr;
        // A step whose control is hidden or whose handler is no longer waiting is passed over, and
        // the next in the list gets its turn.
        if (!handler || !handler->enabled() || !handler->flag || !control->activeInHierarchy()) continue;
        if (!step.doneByKey.empty() && input.wasPressedThisFrame(step.doneByKey)) handler->InvItemsHandle();
        const PanelStack* stack = panels.get();
        const PanelStack::Panel* open = stack ? stack->top() : nullptr;
        const dw::SceneObject* over = open ? open->panel.get() : nullptr;
        // Stops rather than moves on: a later step must not be announced while the current one is
        // held back by touch play or an open panel.
        if (device == dw::InputDevice::Touch || (over && !control->isChildOf(*over))) break;
        const bool pad = device == dw::InputDevice::Gamepad && !step.padWords.empty();
        words = withKeys(world(), pad ? step.padWords : step.words);
        break;
    }
    if (dw::SceneObject* shown = panel.get(); shown && shown->activeSelf() == words.empty()) shown->setActive(!words.empty());
    if (dw::Text* line = text.get(); line && line->text() != words) line->setText(words);
}

} // namespace frontend::hud
