/*
 * Hangs balls on fixed and hinge joints and checks that the joint, not gravity, decides where they
 * go. Each test places the bodies first and adds the joint afterwards, because the pose at
 * building time is the one a fixed joint keeps and the one a hinge measures its angle from.
 * Swinging bobs start level with their pivot, 2 m to the side, so the lowest point of a free swing
 * is y = 3.
 */
#include "physics_fixture.h"
#include "platform/physics/joints.h"

namespace {

TEST_F(PhysicsTest, FixedJointToTheWorldHoldsABodyInTheAir) {
    auto& hanging = ball("Lamp", {0, 5, 0});
    // With no connected body set, the joint ties the ball to the world itself.
    hanging.addComponent<dw::FixedJoint>();
    runSeconds(2.0f);
    EXPECT_NEAR(hanging.position().y, 5.0f, 0.01f);
    EXPECT_TRUE(hanging.getComponent<dw::FixedJoint>()->isBuilt());
}

TEST_F(PhysicsTest, FixedJointKeepsTwoFallingBodiesTogether) {
    ground();
    auto& left = ball("Left", {0, 3, 0});
    auto& right = ball("Right", {1.5f, 3.5f, 0});
    // The right ball starts half a metre higher, so the two would land at different moments and
    // the joint has to carry the difference.
    left.addComponent<dw::FixedJoint>().setConnectedBody(right.getComponent<dw::RigidBody>());
    runSeconds(3.0f);
    EXPECT_LT(left.position().y, 2.0f);
    EXPECT_NEAR(glm::distance(left.position(), right.position()), glm::length(glm::vec3(1.5f, 0.5f, 0)), 0.02f);
}

TEST_F(PhysicsTest, HingeSwingsAboutItsAxisAtAFixedDistance) {
    auto& bob = ball("Bob", {2, 5, 0}, 0.2f);
    auto& hinge = bob.addComponent<dw::HingeJoint>();
    // The anchor is given relative to the bob: (2, 5, 0) + (-2, 0, 0).
    hinge.setAnchor({-2, 0, 0});  // the pivot at (0, 5, 0)
    hinge.setAxis({0, 0, 1});
    float lowest = 5.0f;
    for (int frame = 0; frame < 90; ++frame) {
        world.step();
        lowest = std::min(lowest, bob.position().y);
        // Checked in every frame, since a joint that stretches in mid-swing could look right again
        // at the end.
        EXPECT_NEAR(glm::distance(bob.position(), glm::vec3(0, 5, 0)), 2.0f, 0.03f) << "frame " << frame;
        EXPECT_NEAR(bob.position().z, 0.0f, 1e-3f);
    }
    EXPECT_LT(lowest, 3.3f);  // it swung down towards the bottom of its circle
}

TEST_F(PhysicsTest, HingeLimitStopsTheSwing) {
    auto& door = ball("Door", {2, 5, 0}, 0.2f);
    auto& hinge = door.addComponent<dw::HingeJoint>();
    hinge.setAnchor({-2, 0, 0});
    hinge.setAxis({0, 0, 1});
    hinge.setLimits(-30, 30);
    runSeconds(2.0f);
    EXPECT_NEAR(std::abs(hinge.angle()), 30.0f, 3.0f);
    // At 30 degrees the ball is 2 * sin 30 = 1 m below its pivot, at y = 4.
    EXPECT_GT(door.position().y, 5.0f - 2.0f * std::sin(glm::radians(30.0f)) - 0.1f);
}

TEST_F(PhysicsTest, ASprungHingeHoldsItsBobNearWhereItWasBuilt) {
    // A bob held out sideways: free, it swings down under its pivot; sprung, it stays up near
    // its built angle, on the same circle.
    float lowest[2] = {5.0f, 5.0f};
    for (bool sprung : {false, true}) {
        SCOPED_TRACE(sprung ? "sprung" : "free");
        // Both bobs share one world and the free one is still there in the second pass, so they
        // hang 10 m apart along z.
        auto& bob = ball(sprung ? "Sprung" : "Free", {2, 5, sprung ? 10.0f : 0.0f}, 0.2f);
        auto& hinge = bob.addComponent<dw::HingeJoint>();
        hinge.setAnchor({-2, 0, 0});
        hinge.setAxis({0, 0, 1});
        hinge.setUseSpring(sprung);
        // Set in both passes, so the only difference between them is whether the spring is in use.
        hinge.setSpring(3000.0f, 2.0f);  // stiff enough to hold the bob against gravity
        for (int frame = 0; frame < 120; ++frame) {
            world.step();
            lowest[sprung ? 1 : 0] = std::min(lowest[sprung ? 1 : 0], bob.position().y);
        }
        const glm::vec3 pivot(0, 5, sprung ? 10.0f : 0.0f);
        EXPECT_NEAR(glm::distance(bob.position(), pivot), 2.0f, 0.05f);
        if (sprung) {
            EXPECT_LT(std::abs(hinge.angle()), 20.0f);
        }
    }
    EXPECT_LT(lowest[0], 3.3f);
    // A drop of 1 m on this circle is a swing of 30 degrees.
    EXPECT_GT(lowest[1], 4.0f);
}

TEST_F(PhysicsTest, RemovingAJointLetsTheBodyFall) {
    auto& hanging = ball("Lamp", {0, 5, 0});
    auto& joint = hanging.addComponent<dw::FixedJoint>();
    // The joint holds for some frames first, so that disabling it really ends a working hold.
    runFrames(10);
    joint.setEnabled(false);
    runSeconds(1.0f);
    EXPECT_LT(hanging.position().y, 1.0f);
}

} // namespace
