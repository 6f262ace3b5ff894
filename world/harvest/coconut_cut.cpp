/*
 * Counts axe hits on a palm and pays out for each of the first three, 6 wood and 12 coconuts in
 * all; the third also fells it and wears the tools.
 */
#include "world/harvest/coconut_cut.h"

#include "gameplay/game_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/kits/fps/walker.h"
#include "world/harvest/harvest_steps.h"

using namespace world::harvest;

void CoconutCut::increaseCounter() {
    if (dw::fps::Walker* walker = playerWalker(world())) walker->reduceStamina(kStaminaPerHit);
    ++hitcount;
    // Stamina is already spent by this point, so hits beyond the third still cost some.
    if (hitcount > kHitsToFell) return;
    give(kWoodItem, kWoodPerHit);
    give(kCoconutItem, kCoconutsPerHit);
    showWoodImage();
    if (hitcount != kHitsToFell) return;
    countAxeUse();
    showCoconutImage();
    fellingStep(object());
    wearOutTools();
}

void CoconutCut::Wood() {
    // Without a GameController or an image, this does nothing.
    GameController* gc = GameController::_instance.get();
    if (dw::SceneObject* image = gc ? gc->Wood_Animated.get() : nullptr) image->setActive(false);
}

void CoconutCut::Coconut() {
    GameController* gc = GameController::_instance.get();
    if (dw::SceneObject* image = gc ? gc->Cocnut_Animated.get() : nullptr) image->setActive(false);
}
