/*
 * Counts pick axe hits on a rock, hands out stones and breaks it up over time. The breaking hit
 * settles the counters and tool wear at once, then starts a routine that tests the goals, leaves
 * rubble and hides the rock.
 */
#include "world/harvest/stone_cut.h"

#include "platform/engine/world.h"
#include "platform/render/mesh_component.h"
#include "world/harvest/count_down_drop_items.h"
#include "world/models/models.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/walker.h"
#include "world/harvest/harvest_steps.h"

using namespace world::harvest;

namespace {
// The stones of a broken rock lie about this long, then the ground is clear again.
constexpr std::int32_t kRubbleSeconds = 12;
} // namespace

void StoneCut::increaseCounter() {
    if (dw::fps::Walker* walker = playerWalker(world())) walker->reduceStamina(kStaminaPerHit);
    ++hitcount;
    if (hitcount < kHitsToBreak) return;
    give(kStoneItem, kStonesPerHit);
    showStoneImage();
    // Hit 3 passes both tests and starts the break; hit 4, landing before the rock hides, gives
    // stones but stops here, so the break runs once.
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
    // The rubble is made without a parent, so hiding the rock does not hide it too.
    leaveRubble();
    object().setActive(false);
}

void StoneCut::leaveRubble() {
    dw::World::ConstructionScope scope(world());
    dw::SceneObject& rubble = world().createObject("Rubble");
    rubble.setPosition(object().position());
    if (dw::MeshHandle mesh = world::models::shared("Rubble")) rubble.addComponent<dw::MeshComponent>(mesh, dw::Material{});
    rubble.addComponent<CountDownDropItems>().totalcount = kRubbleSeconds;
}
