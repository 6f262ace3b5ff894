/*
 * Advances a tutorial chain by polling one control per frame, with the mission number and the
 * object's name choosing the test. A step that passes hides its own arrow and disables this
 * handler, and unless it ends the stage it also shows NextButton with its arrow. Dialog buttons
 * and the full-map toggle arrive through InvItemsHandle and MapButtonNExt instead of the poll. The
 * slot keys "Tutorial1" and "Tutorial2" record a finished stage and close the map step and the
 * dialog steps.
 */
#include "gameplay/tutorial/tutorial_handler.h"

#include "gameplay/game_controller.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/kits/touch/touch_button.h"
#include "platform/kits/touch/touch_joystick.h"
#include "platform/kits/touch/touch_pad.h"
#include "platform/ui/ui_refs.h"

#include <string_view>

using persistence::SlotKeys;

namespace {

constexpr std::string_view kFireButton = "Button-Fire";
constexpr int kFireMarker = 5;

bool isDialogButton(std::string_view name) {
    return name == "Button-CraftingDlg" || name == "Button-InevDlg" || name == "Button-MissionAndTask" ||
           name == "AutoButton";
}

// Skips a missing object or child, so callers need not know which controls carry which arrows. The
// sign is tested before the cast, since -1 would turn into a huge index.
void showChildOf(dw::SceneObject* object, int index, bool visible) {
    if (object && index >= 0 && static_cast<std::size_t>(index) < object->childCount()) {
        object->child(static_cast<std::size_t>(index))->setActive(visible);
    }
}

void hideSkipButton() {
    if (GameController* controller = GameController::_instance.get()) {
        dw::show(controller->SkipTutorialButton, false);
    }
}

} // namespace

void TutorialHandler::onStart() {
    flag = true;
    if (!map.get()) {
        map = world().findComponent<dw::minimap::Minimap>(true);
    }
}

void TutorialHandler::onUpdate() {
    const std::int32_t mission = SlotKeys::getInt("Mission");
    const std::string& name = object().name();
    if (mission == 2) {
        if (!isDialogButton(name)) pressStep();
    } else if (mission == 1) {
        if (name == "Joystick-Walk-Region") {
            walkStep();
        } else if (name == "Look-TrackPad") {
            lookStep();
        } else if (name == "Button-FullMap") {
            mapStep();
        }
    }
}

void TutorialHandler::pressStep() {
    const auto* button = object().getComponent<dw::touch::TouchButton>();
    if (!button || !button->justPressed() || !flag) {
        return;
    }
    setEnabled(false);
    dw::show(NextButton, true);
    flag = false;
    showChild(0, false);
    dw::SceneObject* next = NextButton.get();
    // "Button-Fire" is highlighted by its marker and child 1, with child 0 hidden; every other
    // control gets child 0.
    if (next && next->name() == kFireButton) {
        showChildOf(next, kFireMarker, true);
        showChildOf(next, 0, false);
        showChildOf(next, 1, true);
    } else {
        showChildOf(next, 0, true);
        if (object().name() == kFireButton) showChild(kFireMarker, false);
    }
}

void TutorialHandler::walkStep() {
    const auto* joystick = object().getComponent<dw::touch::TouchJoystick>();
    if (!joystick || !joystick->isPressed() || !flag) {
        return;
    }
    showChild(0, false);
    setEnabled(false);
    flag = false;
    // Stage one ends here, so no next control is shown; the key also keeps mapStep from running
    // later.
    SlotKeys::setString("Tutorial1", "Yes");
    hideSkipButton();
}

void TutorialHandler::lookStep() {
    const auto* pad = object().getComponent<dw::touch::TouchPad>();
    if (!pad || !pad->isPressed() || !flag) {
        return;
    }
    setEnabled(false);
    showNext(1);
    showChild(0, false);
    flag = false;
}

void TutorialHandler::mapStep() {
    if (!flag || SlotKeys::has("Tutorial1")) {
        return;
    }
    const dw::minimap::Minimap* minimap = map.get();
    if (!minimap || !minimap->mapButtonShown()) {
        return;
    }
    showChild(0, false);
    showNext(0);
    setEnabled(false);
    flag = false;
}

void TutorialHandler::MapButtonNExt() {
    if (dw::minimap::Minimap* minimap = map.get()) {
        minimap->stepFlag = true;
    }
    showNext(0);
    // Disabling is what moves the map hook on: it picks the first handler still enabled, so the
    // next toggle goes to a later step.
    setEnabled(false);
    showChild(0, false);
}

void TutorialHandler::InvItemsHandle() {
    // A direct call reaches a disabled handler too, so enabled() is tested here to keep a finished
    // step from running again.
    if (SlotKeys::has("Tutorial2") || !enabled()) {
        return;
    }
    if (object().name() == "AutoButton") {
        hideSkipButton();
        SlotKeys::setString("Tutorial2", "Yes");
        showChild(0, false);
        setEnabled(false);
        return;
    }
    showNext(0);
    showChild(0, false);
    setEnabled(false);
    if (object().name() == "Button-InevDlg") {
        if (GameController* controller = GameController::_instance.get()) {
            dw::show(controller->InvArrowTutorial, true);
        }
    }
}

void TutorialHandler::showNext(int index) {
    // An empty NextButton gives a null pointer here, which showChildOf ignores.
    dw::SceneObject* next = NextButton.get();
    dw::show(NextButton, true);
    showChildOf(next, index, true);
}

void TutorialHandler::showChild(int index, bool visible) { showChildOf(&object(), index, visible); }
