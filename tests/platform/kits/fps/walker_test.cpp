/*
 * Drives a walking body with scripted input and checks its speed, stamina, jumping, swimming and
 * the camera that follows it. Each test sets the input state, lets time run and reads the walker,
 * the body's position or the readout. Axes and the sprint flag stay as set until the test changes
 * them, so they go on acting through later runs. The fixture's pointers refer to components that
 * the world holds on one body.
 */
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/walker.h"

namespace dw::fps::test {
namespace {

class WalkerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        World::ConstructionScope scope(world);
        body = &world.createObject("Player");
        walker = &body->addComponent<Walker>();
        controls = &walker->useInput<ManualInput>();
        bar = &body->addComponent<RecordingReadout>();
        walker->addListener(*bar);
    }
    SceneObject* body = nullptr;
    Walker* walker = nullptr;
    ManualInput* controls = nullptr;
    RecordingReadout* bar = nullptr;
};

TEST_F(WalkerTest, SprintingDrainsStaminaAndWalkingLetsItRecover) {
    run(0.5f);  // land on the ground
    controls->state.vertical = 1.0f;
    controls->state.sprint = true;
    run(2.0f);
    EXPECT_TRUE(walker->isSprinting());
    // Sprinting costs 0.15 of the bar a second, so 2 s leave 0.7.
    EXPECT_NEAR(walker->stamina(), 1.0f - 2.0f * 0.15f, 0.01f);
    EXPECT_NEAR(bar->stamina.back(), walker->stamina(), 1e-6f) << "the bar follows";

    run(4.7f);  // the remaining 0.7 lasts 4.67 s
    EXPECT_LT(walker->stamina(), 0.01f) << "ran out a frame or two ago";
    const float z = body->position().z;
    // Sprint is still held, yet the body covers only walking distance, and the bar regains 0.1 in
    // this second.
    run(1.0f);
    EXPECT_FALSE(walker->isSprinting()) << "winded: no sprint until the bar is back at sprintRestart";
    EXPECT_NEAR(body->position().z - z, walker->walkSpeed * 1.0f, 0.2f);
    EXPECT_NEAR(walker->stamina(), 0.1f, 0.01f);
    // At 0.1 a second the bar is now near 0.26. Sprinting again shows that the restart level lies
    // between that and the 0.1 checked above.
    run(1.6f);
    EXPECT_TRUE(walker->isSprinting());

    controls->state.sprint = false;
    const float before = walker->stamina();
    run(2.0f);
    EXPECT_NEAR(walker->stamina(), before + 0.2f, 0.01f);
}

TEST_F(WalkerTest, SprintNeedsMovement) {
    run(0.5f);
    // With both movement axes at 0 the held key must neither start a sprint nor cost stamina.
    controls->state.sprint = true;
    run(1.0f);
    EXPECT_FALSE(walker->isSprinting());
    EXPECT_FLOAT_EQ(walker->stamina(), 1.0f);
}

TEST_F(WalkerTest, ReduceStaminaStopsAtZero) {
    walker->reduceStamina(0.25f);
    EXPECT_FLOAT_EQ(walker->stamina(), 0.75f);
    walker->reduceStamina(5.0f);
    EXPECT_FLOAT_EQ(walker->stamina(), 0.0f);
    EXPECT_FALSE(walker->hasStamina());
    // The count is taken once the bar is empty, so any push after it would come from a call that
    // changed nothing.
    const std::size_t pushes = bar->stamina.size();
    walker->reduceStamina(0.1f);
    EXPECT_EQ(bar->stamina.size(), pushes) << "nothing to lower at 0";
}

TEST_F(WalkerTest, AxesMoveAlongTheBodyAndLookTurnsIt) {
    run(0.5f);
    controls->state.horizontal = 1.0f;
    run(1.0f);
    EXPECT_NEAR(body->position().x, walker->walkSpeed, 0.1f) << "strafing right is +x while facing +z";
    EXPECT_NEAR(body->position().z, 0.0f, 1e-4f);

    controls->state.horizontal = 0.0f;
    controls->state.look = {450.0f, 0.0f};  // 90 degrees to the right: faces +x
    world.step();
    EXPECT_NEAR(body->forward().x, 1.0f, 1e-4f) << "looking right turns right, as the strafe goes";
    controls->state.look = {-450.0f, 0.0f};
    world.step();
    EXPECT_NEAR(body->forward().z, 1.0f, 1e-4f) << "and left turns back";
    // The turn must act for one frame only. If it were applied again during the run below, the
    // body would circle and not gain walkSpeed along x.
    controls->state.look = {450.0f, 0.0f};
    world.step();
    controls->state.vertical = 1.0f;
    const float x = body->position().x;
    run(1.0f);
    EXPECT_NEAR(body->position().x - x, walker->walkSpeed, 0.1f);

    // 450 units turn 90 degrees, or 0.2 degrees a unit, so 1000 would tilt by 200 and has to be
    // limited.
    controls->state.look = {0.0f, 1000.0f};
    world.step();
    EXPECT_FLOAT_EQ(walker->pitch(), walker->maximumPitch);
}

TEST_F(WalkerTest, JumpLeavesTheGroundAndComesBack) {
    run(0.5f);
    // The jump starts from the ground, so without this the later checks would prove nothing.
    ASSERT_TRUE(walker->isGrounded());
    controls->state.jump = true;
    run(0.3f);
    EXPECT_FALSE(walker->isGrounded());
    EXPECT_GT(body->position().y, 0.5f);
    run(1.5f);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_FLOAT_EQ(body->position().y, 0.0f);
}

TEST_F(WalkerTest, FollowsTheGroundHeight) {
    // The function gives the ground height at a point: a slope rising half a unit for each unit of
    // x, which the body has to climb while strafing.
    walker->useMotor<TerrainMotor>([](float x, float) { return x * 0.5f; });
    controls->state.horizontal = 1.0f;
    run(1.0f);
    EXPECT_NEAR(body->position().y, body->position().x * 0.5f, 0.05f);
}

TEST_F(WalkerTest, SwimsBelowTheWaterLevel) {
    // The bed lies at -5 and the water at 0, so a body at -4 starts under water and above the
    // ground.
    walker->useMotor<TerrainMotor>([](float, float) { return -5.0f; });
    walker->waterLevel = 0.0f;
    body->setPosition({0.0f, -4.0f, 0.0f});
    controls->state.vertical = 1.0f;
    controls->state.sprint = true;
    world.step();
    EXPECT_TRUE(walker->isSwimming());
    // Sprint is held all this time. In water it must neither take effect nor drain the bar.
    run(5.0f);
    EXPECT_NEAR(body->position().y, -walker->swimDepth, 0.02f) << "floats up to swimming depth";
    EXPECT_FALSE(walker->isSprinting());
    EXPECT_FLOAT_EQ(walker->stamina(), 1.0f);
    const float z = body->position().z;
    run(1.0f);
    EXPECT_NEAR(body->position().z - z, walker->swimSpeed, 0.1f);

    // The shore: the ground rises above the float line and the body walks again.
    walker->useMotor<TerrainMotor>([](float, float) { return 0.5f; });
    run(0.5f);
    EXPECT_FALSE(walker->isSwimming());
    EXPECT_TRUE(walker->isGrounded());
}

TEST_F(WalkerTest, CameraRigFollowsInFirstAndThirdPerson) {
    // Nothing hands this object to the rig, which finds it in the world. In the last test there is
    // none, and camera() stays null.
    SceneObject& camera = world.createObject("Main Camera");
    CameraRig& rig = body->addComponent<CameraRig>();
    body->setPosition({2.0f, 0.0f, 3.0f});
    run(0.2f);
    EXPECT_FALSE(rig.thirdPerson()) << "first person by default";
    EXPECT_NEAR(camera.position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(camera.position().y, rig.eyeHeight, 1e-4f);
    EXPECT_NEAR(camera.position().z, 3.0f, 1e-4f);
    EXPECT_NEAR(camera.forward().z, 1.0f, 1e-4f);

    rig.setThirdPerson(true);
    // The body faces +z with its eye at z = 3, so a zoom of 1 puts the camera at z = 2.
    rig.setZoomDistance(1.0f);
    world.step();
    EXPECT_NEAR(camera.position().z, 3.0f - 1.0f, 1e-4f) << "behind the eye by the zoom distance";
    EXPECT_NEAR(camera.position().y, rig.eyeHeight, 1e-4f);

    controls->state.look = {0.0f, 450.0f};  // tilt up 90 degrees, limited to 80
    world.step();
    // At the 80 degree limit the forward y is sin 80, about 0.98, and the camera sits as far below
    // the eye, because it stays on the line of sight.
    EXPECT_GT(camera.forward().y, 0.9f);
    EXPECT_LT(camera.position().y, rig.eyeHeight) << "looking up puts the camera below and behind";

    // The zoom is limited in the setter itself, so no step is needed before reading it back.
    rig.setZoomDistance(100.0f);
    EXPECT_FLOAT_EQ(rig.zoomDistance(), rig.maximumZoom);
    rig.setZoomDistance(0.0f);
    EXPECT_FLOAT_EQ(rig.zoomDistance(), rig.minimumZoom);
}

TEST_F(WalkerTest, CameraRigWithoutCameraDoesNothing) {
    CameraRig& rig = body->addComponent<CameraRig>();
    run(0.1f);
    EXPECT_EQ(rig.camera(), nullptr);
}

} // namespace
} // namespace dw::fps::test
