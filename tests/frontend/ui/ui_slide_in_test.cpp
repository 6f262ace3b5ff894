/*
 * Checks a panel that starts off screen and slides to its resting position: where it starts for
 * each edge, how long it waits, how far a frame carries it, and what closing or showing it again
 * does. The fixture fixes the screen at 1080 x 1920, since the start offsets are multiples of that
 * size. A panel records its resting position and jumps to its start as it is shown, waits its
 * delay in game time, then sets flag and moves from the next frame on. Hiding and showing the
 * object goes through the same steps again, from wherever the panel then stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/ui/ui_slide_in.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/testing/ui_fixture.h"

namespace {

constexpr glm::vec2 kRest{100.0f, 50.0f};

class SlideInTest : public ::testing::Test {
protected:
    void SetUp() override { dw::Canvas::setScreenSize({1080.0f, 1920.0f}); }
    // The screen size is static to Canvas, so without this it would carry over into later tests.
    void TearDown() override { dw::Canvas::resetScreenSize(); }

    // A shown panel at rest at kRest; it starts its slide as it is created.
    UI_SlideIn& panel(SlideType type, float smooth, float delay = 0.0f) {
        // The slide's fields are set after the component is added, yet the tests find the right
        // start without a frame step. The set-up therefore runs as this scope closes, and type,
        // smooth and delay must be written before then.
        dw::World::ConstructionScope scope(ui.world());
        dw::SceneObject& object = ui.world().createObject("Panel", &ui.canvasObject());
        // Must be in place before the slide begins, because the slide takes the current anchored
        // position as its target.
        object.addComponent<dw::LayoutRect>().setAnchoredPosition(kRest);
        auto& slide = object.addComponent<UI_SlideIn>();
        slide.slideType = type;
        slide.smooth = smooth;
        slide.delayTime = delay;
        return slide;
    }
    static glm::vec2 at(const UI_SlideIn& slide) { return slide.object().getComponent<dw::LayoutRect>()->anchoredPosition(); }

    dw::UiFixture ui;
};

// One edge with the anchored position a panel resting at kRest should start from.
struct OffsetCase {
    const char* name;
    SlideType type;
    glm::vec2 start;
};

class SlideInOffsetTest : public SlideInTest, public ::testing::WithParamInterface<OffsetCase> {};

// The left edge uses two screen widths, 100 - 2160 = -2060, while the others use one width or
// height: 1180 from the right, -1870 from the bottom, 1970 from the top. The delay of 1 s keeps
// the panel at its start while the test looks.
TEST_P(SlideInOffsetTest, ShownPanelStartsOffScreenByItsEdge) {
    UI_SlideIn& slide = panel(GetParam().type, 0.5f, 1.0f);
    EXPECT_EQ(slide.anchoredPosition, kRest);
    EXPECT_EQ(slide.startingPosition, GetParam().start);
    EXPECT_EQ(at(slide), GetParam().start);
    EXPECT_FALSE(slide.flag);
}

// A 1080 x 1920 screen.
INSTANTIATE_TEST_SUITE_P(Edges, SlideInOffsetTest,
                         ::testing::Values(OffsetCase{"FromLeft", SlideType::FromLeft, {100.0f - 2160.0f, 50.0f}},
                                           OffsetCase{"FromRight", SlideType::FromRight, {100.0f + 1080.0f, 50.0f}},
                                           OffsetCase{"FromBottom", SlideType::FromBottom, {100.0f, 50.0f - 1920.0f}},
                                           OffsetCase{"FromTop", SlideType::FromTop, {100.0f, 50.0f + 1920.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait is 30 frames of running time. After 25 it is still on; the 30 frames at time scale zero
// add nothing, though in real time they would have ended it; 10 more make 35, so the panel has
// begun to move in from 1180.
TEST_F(SlideInTest, WaitsItsDelayInGameTimeBeforeMoving) {
    UI_SlideIn& slide = panel(SlideType::FromRight, 0.5f, 0.5f);
    for (int i = 0; i < 25; ++i) ui.world().step();
    EXPECT_FALSE(slide.flag);
    EXPECT_FLOAT_EQ(at(slide).x, 1180.0f);
    ui.world().setTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) ui.world().step();
    EXPECT_FALSE(slide.flag);
    ui.world().setTimeScale(1.0f);
    for (int i = 0; i < 10; ++i) ui.world().step();
    EXPECT_TRUE(slide.flag);
    EXPECT_LT(at(slide).x, 1180.0f);
}

struct SmoothCase {
    const char* name;
    float smooth;
    float afterOneFrame;  // x of a FromRight panel, 1080 px out, after its first moving frame
    float afterTwoFrames;
};

class SlideInSmoothTest : public SlideInTest, public ::testing::WithParamInterface<SmoothCase> {};

// With a factor of 0.5 the smooth step is 0.5 x 0.5 x (3 - 2 x 0.5) = 0.5, so 1080 px left becomes
// 540 and then 270. Zero never moves the panel, one arrives in a single frame, and 3 is held to
// one first.
TEST_P(SlideInSmoothTest, EachFrameCoversASmoothStepShareOfWhatIsLeft) {
    UI_SlideIn& slide = panel(SlideType::FromRight, GetParam().smooth);
    ui.world().step();  // the wait of zero ends within this frame's delayed calls
    // The flag is set in this frame but the panel does not move in it, which is why the first
    // moving frame is the next step.
    ASSERT_TRUE(slide.flag);
    ui.world().step();
    EXPECT_FLOAT_EQ(at(slide).x, GetParam().afterOneFrame);
    ui.world().step();
    EXPECT_FLOAT_EQ(at(slide).x, GetParam().afterTwoFrames);
    EXPECT_FLOAT_EQ(at(slide).y, kRest.y);
}

INSTANTIATE_TEST_SUITE_P(Factors, SlideInSmoothTest,
                         ::testing::Values(SmoothCase{"Half", 0.5f, 100.0f + 540.0f, 100.0f + 270.0f},
                                           SmoothCase{"Zero", 0.0f, 1180.0f, 1180.0f},
                                           SmoothCase{"One", 1.0f, 100.0f, 100.0f},
                                           SmoothCase{"AboveOneActsAsOne", 3.0f, 100.0f, 100.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlideInTest, CloseWindowRaisesVerticalPanelsOnly) {
    UI_SlideIn& up = panel(SlideType::FromBottom, 1.0f);
    UI_SlideIn& side = panel(SlideType::FromLeft, 1.0f);
    // One frame ends the wait of zero and the next arrives, as smooth is 1; the third is spare.
    for (int i = 0; i < 3; ++i) ui.world().step();
    ASSERT_EQ(at(up), kRest);
    ASSERT_EQ(at(side), kRest);
    up.CloseWindow();
    side.CloseWindow();
    ui.world().step();
    // Closing gives a vertical panel a new target of 1.25 x 1920 = 2400, reached in one frame. The
    // side panel's target is left alone.
    EXPECT_EQ(at(up), glm::vec2(100.0f, 1.25f * 1920.0f));
    EXPECT_EQ(at(side), kRest);

    // The raised target stays: shown again, the panel slides towards it.
    up.object().setActive(false);
    // Showing the panel puts it at its start without a frame step: it stands at 2400, and the
    // bottom offset gives 2400 - 1920 = 480.
    up.object().setActive(true);
    EXPECT_EQ(at(up), glm::vec2(100.0f, 1.25f * 1920.0f - 1920.0f));
    for (int i = 0; i < 3; ++i) ui.world().step();
    EXPECT_EQ(at(up), glm::vec2(100.0f, 1.25f * 1920.0f));
}

// After two frames the panel is halfway at 640. Shown again, it starts at 640 + 1080 = 1720, not
// at 1180, so the offset is taken from its current place and not from kRest.
TEST_F(SlideInTest, ShownAgainBeforeArrivingAddsTheOffsetToWhereItStands) {
    UI_SlideIn& slide = panel(SlideType::FromRight, 0.5f);
    ui.world().step();
    ui.world().step();
    ASSERT_FLOAT_EQ(at(slide).x, 640.0f);
    slide.object().setActive(false);
    slide.object().setActive(true);
    EXPECT_FLOAT_EQ(at(slide).x, 640.0f + 1080.0f);
}

// The delay is 30 frames. If the first showing's wait lived on, it would set flag 10 frames into
// the second showing; so hiding or showing again has to drop it.
TEST_F(SlideInTest, ShowingAgainRestartsTheDelay) {
    UI_SlideIn& slide = panel(SlideType::FromTop, 1.0f, 0.5f);
    for (int i = 0; i < 20; ++i) ui.world().step();
    slide.object().setActive(false);
    slide.object().setActive(true);
    for (int i = 0; i < 20; ++i) ui.world().step();
    // 40 frames since the first showing, 20 since the second: still waiting.
    EXPECT_FALSE(slide.flag);
}

} // namespace
