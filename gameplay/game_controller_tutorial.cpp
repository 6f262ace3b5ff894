// The tutorial's highlights at the scene start and the skip button.
#include "gameplay/game_controller.h"

#include "gameplay/tutorial/tutorial_handler.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_refs.h"

#include <cstddef>
#include <string_view>

using persistence::SlotKeys;

namespace {

// Stage one's loop in skiptutorial stops before this index and stage two's loops run from it to
// the end. Each loop also tests the size of tutorialButtons, so a shorter list is walked only as
// far as it goes.
constexpr std::size_t kStageTwoFrom = 4;  // tutorialButtons: 0 to 3 stage one, then stage two
// A child index on Button-Fire, used only when mission 2 is skipped. With five children or fewer,
// showChild leaves the button as it is.
constexpr std::size_t kFireMarker = 5;
constexpr std::int32_t kIslandMission = 4;

// An index past the last child is ignored, so callers can pass fixed indices without knowing how
// many children a control has.
void showChild(dw::SceneObject& object, std::size_t index, bool visible) {
    if (index < object.childCount()) {
        object.child(index)->setActive(visible);
    }
}

void enableHandler(dw::SceneObject& control, bool enabled) {
    if (auto* handler = control.getComponent<TutorialHandler>()) {
        handler->setEnabled(enabled);
    }
}

// Stage two's panels come up fully opaque so the highlighted buttons on them read clearly.
void makeOpaque(dw::SceneObject* object) {
    if (auto* picture = object ? object->getComponent<dw::Image>() : nullptr) {
        dw::Colour colour = picture->colour();
        colour.a = 1.0f;
        picture->setColour(colour);
    }
}

} // namespace

// Mission 1 has two states. Without the key "Tutorial1" every listed control is hidden except
// Button-FullMap; with it but without "Tutorial2" just the entries from index 4 on are hidden.
// Once both keys exist, neither mission's branch touches the controls. Only the presence of a key
// counts here, not its value.
void GameController::TutorialSystemHandleFunction() {
    const std::int32_t mission = SlotKeys::getInt("Mission");
    if (mission >= 1 && mission <= 3) {
        dw::show(SkipTutorialButton, true);
    }
    if (mission == 1) {
        if (!SlotKeys::has("Tutorial1")) {
            dw::show(MiniMapArrowTutorial, true);
            // Covers both stages, so the handlers of the later buttons are enabled too, although
            // those buttons are hidden.
            for (const dw::Ref<dw::SceneObject>& entry : tutorialButtons) {
                if (dw::SceneObject* control = entry.get()) {
                    enableHandler(*control, true);
                    control->setActive(control->name() == "Button-FullMap");
                }
            }
        } else if (!SlotKeys::has("Tutorial2")) {
            for (std::size_t i = kStageTwoFrom; i < tutorialButtons.size(); ++i) {
                dw::show(tutorialButtons[i], false);
            }
        }
    }
    if (mission == 2 && !SlotKeys::has("Tutorial2")) {
        // The fire step is taught with the knife in hand.
        knifflag = true;
        setweapons();
        dw::show(JumpArrowTutorial, true);
        makeOpaque(InventoryPannel.get());
        dw::SceneObject* craft = CraftDlg.get();
        // The craft dialog's first child is made opaque, not the dialog itself. The child count is
        // tested before child(0) is reached, and makeOpaque accepts the null passed for an unset
        // or childless dialog.
        makeOpaque(craft && craft->childCount() > 0 ? craft->child(0) : nullptr);
        makeOpaque(TaskDlg.get());
        // Entries 0 to 3 are left as they stand; from index 4 on, Button-Jump alone stays visible.
        for (std::size_t i = kStageTwoFrom; i < tutorialButtons.size(); ++i) {
            if (dw::SceneObject* control = tutorialButtons[i].get()) {
                enableHandler(*control, true);
                control->setActive(control->name() == "Button-Jump");
            }
        }
    }
}

// Takes the highlights of the current mission off the controls, then marks the whole tutorial as
// done and moves the story on. In mission 3 neither branch applies and just the closing steps run.
void GameController::skiptutorial() {
    ButtonSounds();
    const std::int32_t mission = SlotKeys::getInt("Mission");
    if (mission == 1) {
        SlotKeys::setString("Tutorial1", "Yes");
        dw::show(MiniMapArrowTutorial, true);
        for (std::size_t i = 0; i < kStageTwoFrom && i < tutorialButtons.size(); ++i) {
            if (dw::SceneObject* control = tutorialButtons[i].get()) {
                enableHandler(*control, false);
                control->setActive(true);
                showChild(*control, 0, false);
                // Every stage one control was shown just above; the full map button is hidden
                // again by name, so it has to come after setActive(true).
                if (control->name() == "Button-FullMap") control->setActive(false);
            }
        }
    } else if (mission == 2) {
        SlotKeys::setString("Tutorial2", "Yes");
        for (std::size_t i = kStageTwoFrom; i < tutorialButtons.size(); ++i) {
            if (dw::SceneObject* control = tutorialButtons[i].get()) {
                // Button-Fire is the exception: its child 0 is shown and child 5 hidden, while the
                // other stage two buttons have child 0 hidden.
                if (control->name() == "Button-Fire") {
                    showChild(*control, kFireMarker, false);
                    showChild(*control, 0, true);
                } else {
                    showChild(*control, 0, false);
                }
                enableHandler(*control, false);
                control->setActive(true);
            }
        }
    }
    // Both keys are written whatever the mission, so skipping in mission 1 also keeps stage two
    // from starting later.
    SlotKeys::setString("Tutorial1", "Yes");
    SlotKeys::setString("Tutorial2", "Yes");
    // Written before EndResultNextMission is called, so the slot already holds mission 4 by then.
    SlotKeys::setInt("Mission", kIslandMission);
    EndResultNextMission();
    dw::show(SkipTutorialButton, false);
}
