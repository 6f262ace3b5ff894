/*
 * Ties the controller to the class-wide _instance and the inventory host for its lifetime, finds
 * the active bag, and resets the shared static values.
 */
#include "gameplay/game_controller.h"

#include "gameplay/ads_interface.h"

#include "gameplay/end_points_controller.h"

#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

void GameController::onCreate() {
    _instance = this;
    inventory::setHost(this);
    createSteps();
}

void GameController::onDestroy() {
    m_dropped.stop();
    // Both registrations are cleared only if they still point here, so a controller created
    // meanwhile keeps its own.
    if (_instance.get() == this) {
        _instance.reset();
    }
    if (inventory::host() == this) {
        inventory::setHost(nullptr);
    }
}

// Prefers the direct reference, then searches the panel; null when neither gives an Inventory.
Inventory* GameController::bag() const {
    if (Inventory* inventory = _inventory.get()) {
        return inventory;
    }
    dw::SceneObject* panel = InventoryPannel.get();
    return panel ? panel->getComponent<Inventory>() : nullptr;
}

namespace gameplay {

void resetClassValues() {
    // Must precede the _instance reset, which would lose the pointer needed to recognise the host.
    if (GameController* live = GameController::_instance.get(); live && inventory::host() == live) {
        inventory::setHost(nullptr);
    }
    GameController::_instance.reset();
    GameController::dailyrewardflg = true;
    GameController::pickupitemflag = false;
    GameController::MissionCountTree = 0;
    GameController::MissionCountStone = 0;
    GameController::countaxe = 0;
    GameController::pickaxecount = 0;
    GameController::bowcountattack = 0;
    GameController::knifecountattack = 0;
    GameController::PickUpIncreaseflag = false;
    GameController::IndexofModel = 0;
    EndPointsController::tutorialscenefor = 0;
    releaseGameTime();
}

} // namespace gameplay
