/*
 * Pins down how a camera component turns world points into screen pixels plus a depth, and how the
 * main camera is chosen from a world. The tests move or turn the owning object, or change the
 * camera's mode, then compare projected points with the middle of a 1920 by 1080 screen.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/world.h"
#include "platform/render/camera_component.h"

namespace dw {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Members are initialised in the order declared: the world must come first, since eye refers
    // to an object in it and camera to a component on that object.
    World world;
    SceneObject& eye = world.createObject("Camera");
    CameraComponent& camera = eye.addComponent<CameraComponent>();
    const glm::vec2 screen{1920.0f, 1080.0f};
};

TEST_F(CameraTest, APointAheadLandsMidScreenAtItsDistance) {
    eye.setPosition({0, 2, 0});  // looking along +z, the object's forward
    const glm::vec3 p = camera.worldToScreenPoint({0, 2, 10}, screen);
    EXPECT_NEAR(p.x, 960.0f, 1e-2f);
    EXPECT_NEAR(p.y, 540.0f, 1e-2f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
    // Up and right on screen: y counts up from the bottom edge.
    const glm::vec3 q = camera.worldToScreenPoint({1, 3, 10}, screen);
    EXPECT_GT(q.y, 540.0f);
    EXPECT_GT(q.x, 960.0f) << "the object's right (+x) is on the right of the screen";
}

TEST_F(CameraTest, APointBehindTheEyeHasNegativeDepth) {
    EXPECT_LT(camera.worldToScreenPoint({0, 0, -5}, screen).z, 0.0f);
    // Half a turn about y swings forward from +z to -z, so the same point is now ahead.
    eye.setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    EXPECT_GT(camera.worldToScreenPoint({0, 0, -5}, screen).z, 0.0f);
}

TEST_F(CameraTest, ThirdPersonSitsBehindAndAboveTheTargetLookingAtIt) {
    eye.setPosition({5, 0, 5});
    camera.mode = CameraMode::ThirdPerson;
    camera.zoomDistance = 6.0f;
    camera.heightOffset = 2.0f;
    // In this mode the object is the target, not the eye: 6 back along +z from z = 5 gives -1, and
    // the height offset lifts y to 2.
    EXPECT_NEAR(glm::distance(camera.eyePosition(), glm::vec3(5, 2, -1)), 0.0f, 1e-4f);
    const glm::vec3 target = camera.worldToScreenPoint({5, 0, 5}, screen);
    EXPECT_NEAR(target.x, 960.0f, 1e-2f);
    EXPECT_NEAR(target.y, 540.0f, 1e-2f);
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOneAndSkipsHiddenOnes) {
    SceneObject& other = world.createObject("Other");
    CameraComponent& tagged = other.addComponent<CameraComponent>();
    // With no tag set, the camera created first is the one returned.
    EXPECT_EQ(CameraComponent::main(world), &camera);
    other.setTag("MainCamera");
    EXPECT_EQ(CameraComponent::main(world), &tagged);
    other.setActive(false);
    EXPECT_EQ(CameraComponent::main(world), &camera);
    eye.setActive(false);
    EXPECT_EQ(CameraComponent::main(world), nullptr);
}

} // namespace
} // namespace dw
