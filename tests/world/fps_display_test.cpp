/*
 * Checks a readout of frame time and frame rate at the top of the screen. Creating it sets the
 * display's target rate and keeps the screen awake. Each step then blends the real length of the
 * frame into deltaTime, derives fps from that, and refreshes and places the label if there is a
 * canvas. The wording is tested on its own through the static frameTimeText, which needs no world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "world/fps_display.h"
#include "world_fixture.h"

namespace {

// The two numbers need not belong together, as 0.25 ms with 58.5 fps shows: the text prints each
// as given and derives neither from the other.
struct TextCase {
    float milliseconds;
    float fps;
    const char* text;
};

TEST(FPSDisplayText, OneDecimalOfMillisecondsAndWholeFrames) {
    // 0.25 and 58.5 are exact halves, which rounding to the even digit would turn into 0.2 and 58.
    for (const TextCase& c : {TextCase{1000.0f / 60.0f, 60.0f, "16.7 ms (60 fps)"},
                              TextCase{100.0f, 10.0f, "100.0 ms (10 fps)"},
                              TextCase{33.3333f, 30.0003f, "33.3 ms (30 fps)"},
                              TextCase{0.25f, 58.5f, "0.3 ms (59 fps)"},  // halves away from zero
                              TextCase{17.09f, 0.0f, "17.1 ms (0 fps)"}}) {
        EXPECT_EQ(FPSDisplay::frameTimeText(c.milliseconds, c.fps), c.text);
    }
}

class FPSDisplayTest : public WorldTest {
protected:
    FPSDisplay& make() {
        dw::World::ConstructionScope scope(world());
        return world().createObject("FPS").addComponent<FPSDisplay>();
    }
};

TEST_F(FPSDisplayTest, CreationAsksForSixtyFramesAndAnAwakeScreen) {
    make();
    EXPECT_EQ(world().display().targetFrameRate, 60);
    EXPECT_TRUE(world().display().neverSleep);
}

TEST_F(FPSDisplayTest, TheFrameTimeIsSmoothedInRealTime) {
    FPSDisplay& fps = make();
    world().step(1.0f / 60.0f);
    // The average starts at 0 and takes in a tenth of the difference each frame. One frame of 16.7
    // ms therefore reads 1.7 ms, or 600 fps.
    EXPECT_FLOAT_EQ(fps.deltaTime, 0.1f / 60.0f);
    EXPECT_EQ(fps.label()->text(), "1.7 ms (600 fps)") << "drawn after the frame's update";

    world().setTimeScale(0.0f);  // a paused game still has frames
    // Each frame leaves nine tenths of the gap, so after 200 less than a billionth remains.
    for (int i = 0; i < 200; ++i) world().step(1.0f / 60.0f);
    EXPECT_NEAR(fps.deltaTime, 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(fps.fps, 60.0f, 1e-2f);
    EXPECT_EQ(fps.label()->text(), "16.7 ms (60 fps)");
}

// The expected sizes use whole-number division, which drops the rest: 1080 * 2 / 100 is 21, not
// 21.6.
struct ScreenCase {
    int width;
    int height;
    int rowPixels;   // h * 2 / 100
    int fontPixels;  // h * 5 / 100
};

TEST_F(FPSDisplayTest, TheTextRunsAlongTheTopOfTheScreenSizedByItsHeight) {
    FPSDisplay& fps = make();
    for (const ScreenCase& c : {ScreenCase{1920, 1080, 21, 54}, ScreenCase{1280, 720, 14, 36}, ScreenCase{800, 600, 12, 30}}) {
        dw::Canvas::setScreenSize({static_cast<float>(c.width), static_cast<float>(c.height)});
        // The size is picked up in a step, so the label has to be read after it.
        world().step();
        EXPECT_EQ(fps.w, c.width);
        EXPECT_EQ(fps.h, c.height);
        const dw::Text& text = *fps.label();
        const dw::UiRect rect = text.object().getComponent<dw::LayoutRect>()->screenRect();
        EXPECT_NEAR(rect.min.x, 0.0f, 1e-2f) << c.height;
        EXPECT_NEAR(rect.max.x, static_cast<float>(c.width), 1e-2f) << c.height;
        EXPECT_NEAR(rect.max.y, static_cast<float>(c.height), 1e-2f) << "at the top edge";
        EXPECT_NEAR(rect.size().y, static_cast<float>(c.rowPixels), 1e-2f) << c.height;
        const float scale = dw::Canvas::of(text.object())->scaleFactor();
        // The font size is set in canvas units. Rounding it to a whole unit can miss by half a
        // unit, which is scale / 2 pixels on the screen.
        EXPECT_NEAR(static_cast<float>(text.fontSize()) * scale, static_cast<float>(c.fontPixels), scale / 2.0f + 1e-3f)
            << c.height;
        EXPECT_EQ(text.colour(), dw::kWhite);
        EXPECT_EQ(text.alignment(), dw::Alignment::UpperLeft);
    }
}

TEST_F(FPSDisplayTest, WithoutACanvasItMeasuresButDrawsNothing) {
    dw::World bare;
    FPSDisplay* fps = nullptr;
    {
        dw::World::ConstructionScope scope(bare);
        fps = &bare.createObject("FPS").addComponent<FPSDisplay>();
    }
    bare.step(0.02f);
    EXPECT_EQ(fps->label(), nullptr);
    // A tenth of 0.02 s is 0.002 s, hence 500 fps: the measuring does not depend on the label.
    EXPECT_NEAR(fps->fps, 500.0f, 1e-2f);
}

TEST_F(FPSDisplayTest, DestroyingTheReadoutTakesItsTextAlong) {
    FPSDisplay& fps = make();
    // Taken as a reference, which turns empty once the text is destroyed and so can still be asked
    // after the step.
    dw::Ref<dw::Text> text = fps.label();
    ASSERT_TRUE(text);
    world().destroy(fps.object());
    world().step();
    EXPECT_FALSE(text);
}

} // namespace
