/*
 * Checks that an orthographic camera scales height by its size setting alone: a point 5 up lands
 * on the same pixel at depth 2 and depth 50, while z still reports the distance.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/render/camera_component.h"

namespace dw {
namespace {

TEST(OrthographicCameraTest, SizeIsHalfTheViewHeightWhateverTheDistance) {
    World world;
    SceneObject& eye = world.createObject("Camera");
    auto& camera = eye.addComponent<CameraComponent>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    const glm::vec2 screen{1920.0f, 1080.0f};
    for (float distance : {2.0f, 50.0f}) {
        SCOPED_TRACE(distance);
        // The top edge of the view is orthographicSize above the axis, near or far.
        const glm::vec3 top = camera.worldToScreenPoint({0.0f, 5.0f, distance}, screen);
        EXPECT_NEAR(top.y, 1080.0f, 1e-2f);
        EXPECT_NEAR(top.x, 960.0f, 1e-2f);
        EXPECT_NEAR(top.z, distance, 1e-4f);
    }
    camera.orthographicSize = 10.0f;
    // Doubling the size halves the offset from the middle: 5 / 10 of the 540 pixel half height is
    // 270, and 540 + 270 = 810.
    EXPECT_NEAR(camera.worldToScreenPoint({0.0f, 5.0f, 2.0f}, screen).y, 810.0f, 1e-2f);
}

} // namespace
} // namespace dw
