// Mission 1: swimming into the partner puts her on the float, ties her to it and opens the way
// to the shore.
#include "hunting_fixture.h"

#include "gameplay/end_points_controller.h"
#include "gameplay/mission_control.h"
#include "platform/physics/joints.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

#include <glm/geometric.hpp>

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Plays the rescue of mission 1 by moving the player onto objects and letting physics run briefly
// so that contacts are noticed. Touching the partner shows the float carried by the player, joins
// her body to it and opens the shore; touching the shore then ends the mission. That order
// matters, since the shore is inactive until the rescue. Whether she is rescued is read from the
// float being shown.
class RescueTest : public GamePlaySceneTest {
protected:
    dw::SceneObject& partner() { return *world.findIncludingHidden("Missions/Mission1/Rssy"); }
    // The float is a child of the player, so it moves with him and pulls along whatever is tied to
    // it.
    dw::SceneObject& tube() { return *gc().PlayerObj->findChild("WaterTube"); }
    dw::SceneObject& shore() { return *world.findIncludingHidden("Missions/Mission1/EndPoint"); }
    bool rescued() { return tube().activeSelf(); }
    // Puts the player right on the target instead of swimming there; the tenth of a second lets
    // the contact take effect.
    void swimTo(const dw::SceneObject& target) {
        gc().PlayerObj->setPosition(target.position());
        run(0.1f);
    }
    static float apart(const dw::SceneObject& a, const dw::SceneObject& b) {
        return glm::length(a.position() - b.position());
    }
};

TEST_F(RescueTest, ThePartnerWaitsUntiedAndTheShoreIsClosed) {
    start(1);
    // The plain find is used here because partner() would accept her even if she were hidden.
    ASSERT_NE(world.find("Missions/Mission1/Rssy"), nullptr);
    auto* rescue = partner().getComponent<MissionControl>();
    ASSERT_NE(rescue, nullptr);
    EXPECT_EQ(rescue->joint.get(), tube().getComponent<dw::RigidBody>());
    EXPECT_EQ(rescue->Next.get(), &shore());
    // While kinematic she is not moved by forces, so she stays in place until the rescue.
    EXPECT_TRUE(partner().getComponent<dw::RigidBody>()->isKinematic());
    EXPECT_FALSE(rescued());
    EXPECT_FALSE(shore().activeSelf());
    EXPECT_TRUE(rescue->minimapMarker->activeSelf());

    // The closed shore ends nothing.
    swimTo(shore());
    EXPECT_EQ(SlotKeys::getInt("Mission"), 1);
    EXPECT_FALSE(shown(gc().Fadebackground));
}

TEST_F(RescueTest, SwimmingIntoThePartnerTiesHerToTheFloatAndShowsTheShore) {
    start(1);
    auto* rescue = partner().getComponent<MissionControl>();
    swimTo(partner());
    EXPECT_TRUE(rescued());
    EXPECT_FALSE(rescue->minimapMarker->activeSelf());
    EXPECT_TRUE(shore().activeSelf());
    // She is brought to the float before being tied, so the joint holds her close to it.
    EXPECT_LT(apart(partner(), tube()), 0.05f);
    auto* body = partner().getComponent<dw::RigidBody>();
    // A fixed joint cannot pull a kinematic body, so she must have become dynamic to be towed.
    EXPECT_FALSE(body->isKinematic());
    auto* tie = partner().getComponent<dw::FixedJoint>();
    ASSERT_NE(tie, nullptr);
    EXPECT_TRUE(tie->enabled());
    EXPECT_EQ(tie->connectedBody(), tube().getComponent<dw::RigidBody>());
    // The joint must exist in the physics world too, not just as an enabled component.
    EXPECT_TRUE(tie->isBuilt());

    // She is towed along as the player swims.
    const glm::vec3 step{0.1f, 0.0f, 0.05f};
    // Sixty small steps take the player about 6 units along x and 3 along z, far more than the
    // distance allowed below, so she passes only if she was really towed.
    for (int frame = 0; frame < 60; ++frame) {
        gc().PlayerObj->setPosition(gc().PlayerObj->position() + step);
        world.step();
    }
    run(0.5f);
    // Looser than the 0.05 at the moment of tying, because a towed body may trail a little.
    EXPECT_LT(apart(partner(), tube()), 0.3f);

    swimTo(shore());
    EXPECT_EQ(SlotKeys::getInt("Mission"), 2);
    EXPECT_TRUE(shown(gc().Fadebackground));
    EXPECT_FALSE(shown(gc().Canvess));
}

// Breaks one condition of the rescue at a time; each must leave her kinematic, in place and the
// shore closed.
TEST_F(RescueTest, OnlyThePlayerAtMissionOneRescuesThePartnerNamedRssy) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool player;
    };
    const Case cases[] = {
        {"another mission", [] { SlotKeys::setInt("Mission", 2); }, true},
        {"another name", [this] { partner().setName("Linda"); }, true},
        {"not the player", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(1);
        // Held from before the change, since looking her up by path would no longer find her once
        // she is renamed.
        dw::SceneObject& waiting = partner();
        const glm::vec3 spot = waiting.position();
        c.change();
        if (c.player) {
            gc().PlayerObj->setPosition(spot);
        } else {
            dw::SceneObject& driftwood = world.createObject("Driftwood");
            // The collider gives the other object something to touch her with, so that it is
            // refused for not being the player and not for lack of contact.
            driftwood.addComponent<dw::SphereCollider>().setRadius(0.5f);
            driftwood.setPosition(spot);
        }
        run(0.1f);
        EXPECT_FALSE(rescued());
        EXPECT_FALSE(shore().activeSelf());
        EXPECT_TRUE(waiting.getComponent<dw::RigidBody>()->isKinematic());
        EXPECT_EQ(waiting.position(), spot);
    }
}

} // namespace
} // namespace gameplay_test
