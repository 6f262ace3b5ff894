/*
 * Checks how a scaler component turns the screen size into a render size, and that the first
 * scaler made keeps control of it. The component's class values and the ScreenResolution singleton
 * both live outside the test's world, so the fixture resets both before and after a test. The
 * tests build scalers and read the result back from the singleton, not from the component.
 */
#include <gtest/gtest.h>

#include "frontend/ui/class_values.h"
#include "frontend/ui/resolution_scaler.h"
#include "platform/engine/world.h"
#include "platform/render/screen_resolution.h"

namespace {

class ResolutionScalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontend_ui::resetClassValues();
        dw::ScreenResolution::instance().reset();
    }
    void TearDown() override {
        frontend_ui::resetClassValues();
        dw::ScreenResolution::instance().reset();
    }

    ResolutionScaler& scaler(float scale = 0.75f) {
        dw::World::ConstructionScope scope(world);
        auto& made = world.createObject("Scaler").addComponent<ResolutionScaler>();
        made.resolutionScale = scale;
        return made;
    }
    static glm::ivec2 rendered() { return dw::ScreenResolution::instance().renderSize(); }

    dw::World world;
};

// The component works as it is made, without a frame step: 1920 x 0.75 = 1440 and 1080 x 0.75 =
// 810. Its two default fields keep the unscaled size.
TEST_F(ResolutionScalerTest, DefaultScaleRenders1920By1080At1440By810) {
    ResolutionScaler& made = scaler();
    EXPECT_EQ(rendered(), glm::ivec2(1440, 810));
    EXPECT_TRUE(dw::ScreenResolution::instance().fullScreenRequested());
    EXPECT_EQ(made.defaultResolutionWidth, 1920.0f);
    EXPECT_EQ(made.defaultResolutionHeight, 1080.0f);
    EXPECT_EQ(world.display().targetFrameRate, 60);
    EXPECT_EQ(ResolutionScaler::instance.get(), &made);
}

TEST_F(ResolutionScalerTest, OddSizesAreCutTowardsZero) {
    // Has to come before the scaler is built, because the scaler takes the screen size at that
    // point.
    dw::ScreenResolution::instance().setScreenSize({1366, 767});
    scaler();
    // 1024.5 x 575.25
    EXPECT_EQ(rendered(), glm::ivec2(1024, 575));
}

// If the second scaler applied its 0.5, the render size would be 960 x 540. Its width field
// staying at zero shows that it never recorded a resolution, yet its object outlives the scene
// load just like the first one.
TEST_F(ResolutionScalerTest, LaterScalersKeepTheFirstResolutionAndAllSurviveLoads) {
    world.scenes().registerScene("A", [](dw::World& w) { w.createObject("SceneRoot"); });
    ResolutionScaler& first = scaler();
    ResolutionScaler& second = scaler(0.5f);
    EXPECT_EQ(rendered(), glm::ivec2(1440, 810));
    EXPECT_EQ(ResolutionScaler::instance.get(), &first);
    EXPECT_EQ(second.defaultResolutionWidth, 0.0f);
    world.scenes().loadScene("A");
    EXPECT_NE(world.find("Scaler"), nullptr);
    EXPECT_EQ(world.findComponents<ResolutionScaler>().size(), 2u);
}

// The factor applies to the stored 1920 x 1080 and not to the current render size: from 1440 x
// 810, a factor of 2 would give 2880 x 1620 instead of 3840 x 2160.
TEST_F(ResolutionScalerTest, CustomScaleMultipliesTheStartResolution) {
    ResolutionScaler& made = scaler();
    made.SetResolutionCustom(1);
    EXPECT_EQ(rendered(), glm::ivec2(1920, 1080));
    made.SetResolutionCustom(2);
    EXPECT_EQ(rendered(), glm::ivec2(3840, 2160));
}

} // namespace
