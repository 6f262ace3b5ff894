/*
 * Turns axe hits on a tree into stamina cost, wood, tool wear and the fall, through the shared
 * harvest steps.
 */
#include "world/harvest/tree_cut.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/kits/fps/walker.h"
#include "world/harvest/harvest_steps.h"

using namespace world::harvest;

void TreeCut::increaseCounter() {
    dw::fps::Walker* walker = playerWalker(world());
    if (walker && !walker->hasStamina()) return;
    if (walker) {
        walker->reduceStamina(kStaminaPerHit);
    } else {
        dw::log::error("TreeCut on '{}': no player walker; the hit costs no stamina", object().name());
    }
    ++hitcount;
    if (hitcount <= kHitsToFell) {
        give(kWoodItem, kWoodPerHit);
        showWoodImage();
    }
    if (hitcount < kHitsToFell) return;
    // Counted before fellingStep(), so its goal test already includes this tree. Hit 5 does both;
    // hit 6 goes straight to fellingStep().
    if (hitcount == kHitsToFell) {
        countAxeUse();
        wearOutTools();
    }
    fellingStep(object());
}
