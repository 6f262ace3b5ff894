#include "world/harvest/stone_cut.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/walker.h"
#include "world/harvest/harvest_steps.h"

using namespace world::harvest;

void StoneCut::increaseCounter() {
    if (dw::fps::Walker* walker = playerWalker(world())) walker->reduceStamina(kStaminaPerHit);
    ++hitcount;
    if (hitcount < kHitsToBreak) return;
    give(kStoneItem, kStonesPerHit);
    showStoneImage();
    if (hitcount != kHitsToBreak) return;
    countPickAxeUse();
    wearOutTools();
    startRoutine(breakApart());
}

dw::Routine StoneCut::breakApart() {
    co_await dw::wait::seconds(kGoalDelay);
    rockGoals();
    if (object().name() == "Hint") {
        if (dw::SceneObject* marker = minimapMarker.get()) marker->setActive(false);
    }
    co_await dw::wait::seconds(kHideDelay);
    object().setActive(false);
}
