/*
 * Carries out the shared results of harvesting hits: items, pickup images, tool counters and
 * gauges, the toppling and the goal tests. The target components call these functions, which keep
 * no state of their own: the counts are static members of GameController, and its scene instance
 * is looked up afresh when needed. A use has to be counted before the goal test that reads the
 * counter, so countAxeUse() goes before fellingStep() and countPickAxeUse() before rockGoals().
 */
#include "world/harvest/harvest_steps.h"

#include "gameplay/mission_table.h"

#include "gameplay/game_controller.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/walker.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_refs.h"
#include "world/flicker_effect.h"

#include <algorithm>
#include <string_view>

using persistence::SlotKeys;

namespace world::harvest {
namespace {

// Newtons along the tree's forward direction: enough to tip a freed trunk over.
constexpr float kFellingPush = 30.0f;


// forWhat only completes the error line; callers still have to check the result for nullptr.
GameController* controller(std::string_view forWhat) {
    GameController* gc = GameController::_instance.get();
    if (!gc) dw::log::error("harvest: no gameplay controller in the scene; {} skipped", forWhat);
    return gc;
}

void lower(const dw::Ref<dw::Image>& gauge) {
    // Held at 0 so the last use cannot go negative: 0.1 less 0.2 gives 0. Five uses bring a full
    // gauge of 1.0 down to about 0.
    if (dw::Image* fill = gauge.get()) fill->setFillAmount(std::max(0.0f, fill->fillAmount() - kGaugePerUse));
}

// Equality, not at-least: a goal completes on the felling or rock that reaches its number.
void testGoal(std::string_view kind, std::int32_t counted) {
    GameController* gc = controller("testing the task");
    if (!gc) return;
    const gameplay::MissionGoal* goal = gameplay::missionTable(gc->world()).goalOfKind(SlotKeys::getInt("Mission"), kind);
    if (goal && goal->target == counted) gc->OpenTaskDone();
}

} // namespace

dw::fps::Walker* playerWalker(dw::World& world) {
    if (GameController* gc = GameController::_instance.get()) {
        if (dw::SceneObject* player = gc->PlayerObj.get()) {
            // The true argument lets hidden children count, so a walker on an inactive part of the
            // player is preferred to the search of the whole scene.
            if (auto* walker = player->getComponentInChildren<dw::fps::Walker>(true)) return walker;
        }
    }
    return world.findComponent<dw::fps::Walker>();
}

void give(std::int32_t itemId, std::int32_t amount) {
    if (GameController* gc = controller("adding items")) gc->additeminventory(itemId, amount);
}

void showWoodImage() {
    if (GameController* gc = GameController::_instance.get()) dw::show(gc->Wood_Animated, true);
}

void showCoconutImage() {
    if (GameController* gc = GameController::_instance.get()) dw::show(gc->Cocnut_Animated, true);
}

void showStoneImage() {
    if (GameController* gc = GameController::_instance.get()) dw::show(gc->Stone_Animated, true);
}

void countAxeUse() {
    // The counters change before the controller is asked for, so a use is counted and stored even
    // when there is no gauge to lower. Only countaxe is written to the slot here.
    ++GameController::countaxe;
    SlotKeys::setInt("AxeCount", GameController::countaxe);
    ++GameController::MissionCountTree;
    if (GameController* gc = controller("the axe gauge")) lower(gc->Axe_Fill);
}

void countPickAxeUse() {
    ++GameController::pickaxecount;
    SlotKeys::setInt("PickAxeCount", GameController::pickaxecount);
    ++GameController::MissionCountStone;
    if (GameController* gc = controller("the pick axe gauge")) lower(gc->PickAxe_Fill);
}

void wearOutTools() {
    if (GameController* gc = controller("tool wear")) gc->Weapons_Reset();
}

void fellingStep(dw::SceneObject& tree) {
    // The rigid body marks a tree already felled: later hits only test the goals again.
    if (!tree.getComponent<dw::RigidBody>()) {
        // Runs once per tree, because the body added just below is what the test above looks for.
        tree.addComponent<FlickerEffect>();
        auto& body = tree.addComponent<dw::RigidBody>();
        body.setFreezeRotation(false, true, false);
        body.addForce(tree.forward() * kFellingPush);
    }
    // The counter is not raised here, so repeated calls for one felled tree test the same number
    // until another tree is counted.
    testGoal("trees", GameController::MissionCountTree);
}

void rockGoals() { testGoal("rocks", GameController::MissionCountStone); }

} // namespace world::harvest
