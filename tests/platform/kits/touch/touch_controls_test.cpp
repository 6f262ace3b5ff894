// The on-screen controls read as the player's keys and axes: a button just pressed for one frame,
// a jump button holding its key, the joystick's axes and the look pad's delta.
#include "platform/kits/touch/touch_button.h"
#include "platform/kits/touch/touch_joystick.h"
#include "platform/kits/touch/touch_pad.h"
#include "platform/ui/input_state.h"
#include "platform/ui/testing/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

class TouchControlsTest : public ::testing::Test {
protected:
    template <class T>
    T& control(const char* name, glm::vec2 at, glm::vec2 size = {100, 100}) {
        dw::World::ConstructionScope scope(ui.world());
        return ui.panel(name, at, size).addComponent<T>();
    }
    dw::InputState& input() { return dw::InputState::of(ui.world()); }
    glm::vec2 at(const dw::Component& c) { return dw::UiFixture::screenPoint(c.object()); }

    dw::UiFixture ui;
};

TEST_F(TouchControlsTest, AButtonIsJustPressedForExactlyOneFrameAndHeldUntilLetGo) {
    auto& button = control<dw::touch::TouchButton>("Button", {200, 200});
    ui.world().step();
    ui.pointer().pointerDown(at(button));
    EXPECT_FALSE(button.justPressed());  // the press counts from the next frame
    EXPECT_TRUE(button.isPressed());
    ui.world().step();
    EXPECT_TRUE(button.justPressed());
    ui.world().step();
    EXPECT_FALSE(button.justPressed());
    EXPECT_TRUE(button.isPressed());
    ui.pointer().pointerUp(at(button));
    EXPECT_FALSE(button.isPressed());

    // A press and release between two frames still counts once.
    ui.click(button.object());
    ui.world().step();
    EXPECT_TRUE(button.justPressed());
}

TEST_F(TouchControlsTest, AButtonWithAKeyHoldsThatKeyAndLetsGoWhenHidden) {
    auto& jump = control<dw::touch::TouchButton>("Jump", {200, 200});
    jump.key = "Space";
    ui.world().step();
    ui.pointer().pointerDown(at(jump));
    ui.world().step();
    EXPECT_TRUE(input().wasPressedThisFrame("Space"));
    EXPECT_TRUE(input().isKeyDown("Space"));
    jump.object().setActive(false);
    ui.world().step();
    EXPECT_FALSE(input().isKeyDown("Space"));
    EXPECT_FALSE(jump.isPressed());
}

TEST_F(TouchControlsTest, TheJoystickPushesTheWalkAxesUpToFullAndBackToRest) {
    auto& stick = control<dw::touch::TouchJoystick>("Stick", {300, 300}, {300, 300});
    stick.radius = 50.0f;
    ui.world().step();
    const glm::vec2 centre = at(stick);
    ui.pointer().pointerDown(centre);
    EXPECT_TRUE(stick.isPressed());
    ui.pointer().pointerMove(centre + glm::vec2(25.0f, 0.0f));
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 0.0f);
    ui.pointer().pointerMove(centre + glm::vec2(0.0f, 200.0f));  // far beyond the radius: full forward
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 1.0f);
    EXPECT_NEAR(input().axis("Horizontal"), 0.0f, 1e-6f);
    ui.pointer().pointerUp(centre);
    EXPECT_FALSE(stick.isPressed());
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 0.0f);
}

TEST_F(TouchControlsTest, TheLookPadTurnsItsDragsIntoTheLookDelta) {
    auto& pad = control<dw::touch::TouchPad>("Pad", {600, 300}, {400, 300});
    pad.sensitivity = 2.0f;
    ui.world().step();
    const glm::vec2 centre = at(pad);
    ui.pointer().pointerDown(centre);
    EXPECT_TRUE(pad.isPressed());
    ui.pointer().pointerMove(centre + glm::vec2(20.0f, 0.0f));  // the drag begins here
    ui.pointer().pointerMove(centre + glm::vec2(30.0f, 5.0f));
    ui.world().step();
    EXPECT_FLOAT_EQ(input().lookDelta().x, 60.0f);
    EXPECT_FLOAT_EQ(input().lookDelta().y, 10.0f);
    ui.pointer().pointerUp(centre);
    EXPECT_FALSE(pad.isPressed());
}

} // namespace
