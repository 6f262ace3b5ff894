/*
 * Checks that a requested resolution is remembered as a share of the screen, so it follows a
 * change of window size, and that sizes are held to at least one pixel.
 */
#include <gtest/gtest.h>

#include "platform/render/screen_resolution.h"

namespace dw {
namespace {

TEST(ScreenResolution, RendersAtTheAskedResolutionAndKeepsItsScaleWhenTheWindowChanges) {
    ScreenResolution r;
    EXPECT_EQ(r.renderSize(), ScreenResolution::kHeadlessScreen);
    EXPECT_EQ(r.currentResolution(), glm::ivec2(1920, 1080));
    // The start-up scaler: 0.75 of 1920 × 1080.
    r.setResolution(1440, 810, true);
    EXPECT_EQ(r.renderSize(), glm::ivec2(1440, 810));
    EXPECT_EQ(r.currentResolution(), glm::ivec2(1440, 810));
    EXPECT_TRUE(r.fullScreenRequested());
    r.setScreenSize({1280, 720});
    // 1440 / 1920 is 0.75, and that share carries over: 1280 * 0.75 = 960 and 720 * 0.75 = 540.
    EXPECT_EQ(r.renderSize(), glm::ivec2(960, 540));
    EXPECT_EQ(r.screenSize(), glm::ivec2(1280, 720));
}

TEST(ScreenResolution, NeverGoesBelowOnePixel) {
    ScreenResolution r;
    r.setScreenSize({0, -4});
    EXPECT_EQ(r.screenSize(), glm::ivec2(1, 1));
    r.setResolution(0, 0, false);
    EXPECT_EQ(r.renderSize(), glm::ivec2(1, 1));
}

} // namespace
} // namespace dw
