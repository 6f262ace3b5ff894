/*
 * Checks that trigger contacts come in pairs: one enter when two objects start to overlap and one
 * exit when they part, heard on both sides. TriggerLog components on the zone and on the visitor
 * collect the calls, and the tests compare whole lists, so a missing, doubled or misplaced call
 * shows. The contact is ended by moving through, hiding, disabling or destroying, and once from
 * inside the enter call itself.
 */
#include "physics_fixture.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/height_field_collider.h"

namespace {

using Calls = std::vector<std::string>;

// How the visitor moves through the trigger zone.
enum class Mover { KinematicBody, PlainCollider, Character };

class TriggerPass : public PhysicsTest, public ::testing::WithParamInterface<Mover> {
protected:
    dw::SceneObject& zone() {
        // Covers x from -1 to 1 and y from 0 to 2; visitors cross it at y = 1.
        auto& object = box("Zone", {0, 1, 0}, {2, 2, 2});
        object.getComponent<dw::BoxCollider>()->setTrigger(true);
        object.addComponent<TriggerLog>();
        return object;
    }

    dw::SceneObject& visitor(Mover mover, const glm::vec3& at) {
        auto& object = world.createObject("Visitor");
        object.setPosition(at);
        if (mover == Mover::Character) {
            object.addComponent<dw::CharacterController>().setHeight(1.0f);
        } else {
            object.addComponent<dw::SphereCollider>();
        }
        // Added after the collider, and only for this mover. The plain collider has no body at
        // all, yet must be noticed just the same.
        if (mover == Mover::KinematicBody) object.addComponent<dw::RigidBody>().setKinematic(true);
        object.addComponent<TriggerLog>();
        return object;
    }

    void moveBy(dw::SceneObject& object, const glm::vec3& step) {
        // Chosen by the component found on the object, so the caller need not say which mover it
        // has. A character has to go through move(), while the others are simply placed further
        // along.
        if (auto* walker = object.getComponent<dw::CharacterController>()) {
            walker->move(step);
        } else {
            object.setPosition(object.position() + step);
        }
    }
};

TEST_P(TriggerPass, BothSidesHearOneEnterAndOneExit) {
    auto& area = zone();
    auto& guest = visitor(GetParam(), {-5, 1, 0});
    Calls atMiddle;
    for (int frame = 0; frame < 100; ++frame) {
        moveBy(guest, {0.1f, 0, 0});
        world.step();
        // By the end of frame 50 the visitor has gone 5.1 m from x = -5 and stands at 0.1, in the
        // middle of the zone. The copy shows that one enter has come and that staying inside does
        // not repeat it.
        if (frame == 50) atMiddle = area.getComponent<TriggerLog>()->calls;
    }
    EXPECT_EQ(atMiddle, Calls{"enter Visitor"});
    // The extra brackets keep the comma in the list from splitting the macro's arguments.
    EXPECT_EQ(area.getComponent<TriggerLog>()->calls, (Calls{"enter Visitor", "exit Visitor"}));
    EXPECT_EQ(guest.getComponent<TriggerLog>()->calls, (Calls{"enter Zone", "exit Zone"}));
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerPass,
                         ::testing::Values(Mover::KinematicBody, Mover::PlainCollider, Mover::Character));

TEST_F(PhysicsTest, FallingBodyEntersATriggerAndIsNotStopped) {
    auto& area = box("Zone", {0, 0, 0}, {4, 1, 4});
    area.getComponent<dw::BoxCollider>()->setTrigger(true);
    area.addComponent<TriggerLog>();
    auto& stone = ball("Stone", {0, 3, 0});
    runSeconds(1.5f);
    // The stone starts at 3, so it has to pass the whole zone, which ends at y = -0.5, for this to
    // hold.
    EXPECT_LT(stone.position().y, -2.0f);
    EXPECT_EQ(area.getComponent<TriggerLog>()->calls, (Calls{"enter Stone", "exit Stone"}));
}

// A contact ends at once, with exit calls, when one side leaves the world in any of these ways.
enum class Leave { HideObject, HideParent, DisableCollider, DestroyObject, DestroyCollider };

// One run for each way of leaving, each in a world of its own.
class TriggerLeave : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(TriggerLeave, LeavingEndsTheContactWithExits) {
    auto& area = box("Zone", {0, 0, 0}, {4, 4, 4});
    area.getComponent<dw::BoxCollider>()->setTrigger(true);
    auto& zoneLog = area.addComponent<TriggerLog>();
    auto& holder = world.createObject("Holder");
    auto& item = box("Item", {0, 0, 0}, {1, 1, 1});
    item.setParent(&holder);
    auto& itemLog = item.addComponent<TriggerLog>();
    world.step();
    world.step();
    // Ends the test if the contact never began, since the exits below would then mean nothing.
    ASSERT_EQ(zoneLog.calls, Calls{"enter Item"});

    switch (GetParam()) {
    case Leave::HideObject: item.setActive(false); break;
    case Leave::HideParent: holder.setActive(false); break;
    case Leave::DisableCollider: item.getComponent<dw::BoxCollider>()->setEnabled(false); break;
    // From here on item and itemLog refer to something destroyed, so itemLog is read below only in
    // the other cases.
    case Leave::DestroyObject: world.destroy(item); break;
    // Only the collider goes. The object and its log live on and still have to hear the exit.
    case Leave::DestroyCollider: world.destroy(*item.getComponent<dw::BoxCollider>()); break;
    }
    world.step();
    world.step();
    EXPECT_EQ(zoneLog.calls, (Calls{"enter Item", "exit Item"}));
    if (GetParam() != Leave::DestroyObject) {
        // The leaving side hears its exit too (a destroyed object's components are past hearing).
        EXPECT_EQ(itemLog.calls, (Calls{"enter Zone", "exit Zone"}));
    }
    // The ray runs through the place of both boxes. The zone is a trigger and is skipped by
    // default, so any hit would be the item left behind.
    EXPECT_FALSE(physics().raycast({0, 5, 0}, {0, -1, 0}, 10).has_value());
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerLeave,
                         ::testing::Values(Leave::HideObject, Leave::HideParent, Leave::DisableCollider,
                                           Leave::DestroyObject, Leave::DestroyCollider));

TEST_F(PhysicsTest, ShownAgainTheObjectEntersAgain) {
    auto& area = box("Zone", {0, 0, 0}, {4, 4, 4});
    area.getComponent<dw::BoxCollider>()->setTrigger(true);
    auto& zoneLog = area.addComponent<TriggerLog>();
    auto& item = box("Item", {0, 0, 0}, {1, 1, 1});
    runFrames(2);
    item.setActive(false);
    runFrames(2);
    item.setActive(true);
    runFrames(2);
    // Nothing has moved, but coming back counts as a new contact and not as the old one going on.
    EXPECT_EQ(zoneLog.calls, (Calls{"enter Item", "exit Item", "enter Item"}));
}

// A receiver that hides the other side in its enter call: every receiver still hears the enter
// before the exit.
class HideOnEnter : public dw::Component, public dw::TriggerReceiver {
public:
    // Changes the set of live contacts while the enter calls for one of them are still being
    // handed out.
    void onTriggerEnter(dw::Collider& other) override { other.object().setActive(false); }
};

TEST_F(PhysicsTest, HidingTheOtherSideFromAnEnterCallStaysBalanced) {
    auto& area = box("Zone", {0, 0, 0}, {4, 4, 4});
    area.getComponent<dw::BoxCollider>()->setTrigger(true);
    // Added ahead of the log, so if receivers are called in the order they were added, the other
    // side is already hidden when the log's turn comes.
    area.addComponent<HideOnEnter>();
    auto& zoneLog = area.addComponent<TriggerLog>();
    auto& first = box("First", {1, 0, 0}, {1, 1, 1});
    auto& firstLog = first.addComponent<TriggerLog>();
    world.step();
    world.step();
    EXPECT_FALSE(first.activeSelf());
    // The hidden object hears both calls as well, although it was switched off during the first.
    EXPECT_EQ(firstLog.calls, (Calls{"enter Zone", "exit Zone"}));
    EXPECT_EQ(zoneLog.calls, (Calls{"enter First", "exit First"}));
}

} // namespace

namespace {

TEST_F(PhysicsTest, TriggersSenseWhatMovesButNotTheTerrainUnderThem) {
    auto& terrain = world.createObject("Terrain");
    auto& field = terrain.addComponent<dw::HeightFieldCollider>();
    field.setHeights(2, 2, {0, 0, 0, 0});
    field.setSize(20, 20);
    // The zone reaches from y = -2 to 2 and so overlaps the flat ground at 0 from the start. An
    // entry for Terrain in the log would fail the test.
    auto& area = box("Zone", {10, 0, 10}, {4, 4, 4});  // half buried in the ground
    area.getComponent<dw::BoxCollider>()->setTrigger(true);
    auto& zoneLog = area.addComponent<TriggerLog>();
    ball("Stone", {10, 5, 10});
    runSeconds(1.0f);
    // The ball comes to rest with its centre about 0.5 above the ground, inside the zone, so no
    // exit follows.
    EXPECT_EQ(zoneLog.calls, Calls{"enter Stone"});  // and it rests inside, on the ground
}

} // namespace
