/*
 * Feeds touches to a camera with a pinch zoom and reads the zoom back. Rig holds a world with one
 * camera; pinch() sets the fingers down, steps, moves them and steps again, so the second step
 * sees the change in the gap. Field of view or orthographic size is used according to the camera's
 * mode.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/ui/touch_input.h"
#include "world/scripted/pinch_zoom.h"

#include <gtest/gtest.h>

namespace {

struct Rig {
    dw::World world;
    dw::CameraComponent* camera = nullptr;

    Rig(bool orthographic, float start) {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& eye = world.createObject("Camera");
        camera = &eye.addComponent<dw::CameraComponent>();
        camera->orthographic = orthographic;
        (orthographic ? camera->orthographicSize : camera->fieldOfView) = start;
        eye.addComponent<PinchZoom>()._camera = camera;
    }
    float zoom() const { return camera->orthographic ? camera->orthographicSize : camera->fieldOfView; }
    // Fingers go down 200 pixels apart on a line, then each moves by spread outwards.
    void pinch(int fingers, float spread) {
        auto& touches = dw::TouchInput::of(world);
        for (int f = 0; f < fingers; ++f) touches.fingerDown(f, {400.0f + 200.0f * static_cast<float>(f), 300.0f});
        // Without this step the fingers would have no earlier position, and the move below could
        // not be told from where they landed.
        world.step();
        for (int f = 0; f < fingers; ++f) {
            // The first finger goes left and the others right, so a positive spread opens the gap
            // between the first two.
            const float outwards = f == 0 ? -spread : spread;
            touches.fingerMove(f, {400.0f + 200.0f * static_cast<float>(f) + outwards, 300.0f});
        }
        world.step();
    }
};

} // namespace

TEST(PinchZoomTest, PinchingChangesTheZoomByThePixelsPinchedWithinItsLimits) {
    struct Case {
        const char* name;
        bool orthographic;
        float start;
        float spread;  // pixels each finger moves outwards; the gap grows by twice that
        float expected;
    };
    // A gap change of 20 pixels moves the field of view by 4 degrees, or 0.2 a pixel, and the
    // orthographic size by 10, or 0.5 a pixel. Closing by 100 pixels would take 58 to 78, cut to
    // 60; opening by 20 would take size 5 to -5, cut to 0.1.
    const Case cases[] = {
        {"perspective, fingers closing: zoom out", false, 50.0f, -10.0f, 54.0f},
        {"perspective, fingers opening: zoom in", false, 50.0f, 10.0f, 46.0f},
        {"perspective never wider than 60", false, 58.0f, -50.0f, 60.0f},
        {"perspective never narrower than 40", false, 42.0f, 50.0f, 40.0f},
        {"orthographic, fingers closing", true, 5.0f, -10.0f, 15.0f},
        {"orthographic never below 0.1", true, 5.0f, 10.0f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, because pinch() does not lift the fingers again.
        Rig rig(c.orthographic, c.start);
        rig.pinch(2, c.spread);
        EXPECT_NEAR(rig.zoom(), c.expected, 1e-4f);
    }
}

TEST(PinchZoomTest, OneOrThreeFingersLeaveTheCameraAlone) {
    for (int fingers : {1, 3}) {
        SCOPED_TRACE(fingers);
        Rig rig(false, 50.0f);
        // With three fingers the first two still part by 60 pixels, which would be worth 12
        // degrees if it counted.
        rig.pinch(fingers, 30.0f);
        EXPECT_FLOAT_EQ(rig.zoom(), 50.0f);
    }
}
