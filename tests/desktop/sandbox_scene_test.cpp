// The sandbox headless: its scene builds, its canvas reacts to clicks like the window would.
#include <gtest/gtest.h>

#include "desktop/sandbox_canvas.h"
#include "desktop/sandbox_scene.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/screen_resolution.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

namespace desktop {
namespace {

// Builds a fresh sandbox scene for each test and clicks its canvas by object path, with no window
// involved.
class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen resolution and canvas size are shared by the whole program, so they are reset
        // before the canvas is built, or a size left by an earlier test could move the layout.
        dw::ScreenResolution::instance().reset();
        dw::Canvas::resetScreenSize();
        buildSandboxScene(world, {20, 10, 5, 5, 2});
        world.step();
    }
    void TearDown() override { dw::Canvas::resetScreenSize(); }

    // Presses and releases at the centre of the object's laid-out rectangle. A failed ASSERT_NE
    // here leaves only this helper; the calling test carries on.
    void click(const char* path) {
        dw::SceneObject* o = world.find(path);
        ASSERT_NE(o, nullptr) << path;
        const glm::vec2 p = o->getComponent<dw::LayoutRect>()->screenRect().center();
        dw::PointerInput::of(world).pointerDown(p);
        dw::PointerInput::of(world).pointerUp(p);
    }

    dw::World world{1};
};

TEST_F(SandboxTest, HasEveryModelACameraAndSomethingToDraw) {
    dw::HeadlessRenderer renderer;
    renderer.render(world);
    ASSERT_NE(dw::CameraComponent::main(world), nullptr);
    EXPECT_GT(renderer.lastStats().instances, 40u);
    EXPECT_LT(renderer.lastStats().drawCalls, 30);  // instanced: a call per model, not per object
}

TEST_F(SandboxTest, TheButtonFlipsTheOverlayAndItsLabelTheDisabledOneDoesNothing) {
    click("Canvas/Hurt Button");
    // The count comes from a free function and not from world, so an exact 1 needs it to start
    // this test at zero.
    EXPECT_EQ(sandboxButtonClicks(), 1);
    EXPECT_FLOAT_EQ(sandboxBloodTarget(), 1.0f);
    EXPECT_EQ(world.find("Canvas/Hurt Button/Label")->getComponent<dw::Text>()->text(), "Heal");
    click("Canvas/Disabled Button");
    EXPECT_EQ(sandboxButtonClicks(), 1);
    click("Canvas/Hurt Button");
    EXPECT_FLOAT_EQ(sandboxBloodTarget(), 0.0f);
}

TEST_F(SandboxTest, TheToggleHidesTheTrees) {
    ASSERT_TRUE(world.find("Nature")->activeSelf());
    click("Canvas/Trees Toggle");
    // The click has made Nature inactive, so the lookup must be the one that includes hidden
    // objects.
    EXPECT_FALSE(world.findIncludingHidden("Nature")->activeSelf());
    click("Canvas/Trees Toggle");
    EXPECT_TRUE(world.find("Nature")->activeSelf());
}

} // namespace
} // namespace desktop
