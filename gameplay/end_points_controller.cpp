/*
 * Ends mission 1 or 4 when the player enters the trigger, by raising the stored mission number and
 * handing over to the game controller.
 */
#include "gameplay/end_points_controller.h"

#include "gameplay/game_controller.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"

using persistence::SlotKeys;

void EndPointsController::onTriggerEnter(dw::Collider& other) {
    if (object().name() != "EndPoint" || !other.object().compareTag("Player") || !flag) {
        return;
    }
    // Cleared before the mission is checked, so an arrival during any other mission also uses up
    // this trigger.
    flag = false;
    if (SlotKeys::getInt("Mission") == 1) {
        if (dw::SceneObject* controls = CanvesControl.get()) {
            controls->setActive(false);
        }
        EndResult();
    }
    if (SlotKeys::getInt("Mission") == 4) {
        // The first arrival stores the key and requests the tutorial; later ones find the key and
        // request none.
        if (SlotKeys::has("TutorialScene")) {
            tutorialscenefor = 0;
        } else {
            tutorialscenefor = 1;
            SlotKeys::setString("TutorialScene", "Yes");
        }
        EndResult();
    }
}

void EndPointsController::EndResult() {
    // Stored before the controller is looked up, so the mission advances even when none exists.
    SlotKeys::setInt("Mission", SlotKeys::getInt("Mission") + 1);
    if (GameController* controller = GameController::_instance.get()) {
        controller->EndResultNextMission();
    } else {
        dw::log::error("EndPointsController: no gameplay controller to end the mission");
    }
}
