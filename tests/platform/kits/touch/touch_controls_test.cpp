// The on-screen controls read as the player's keys and axes: a button just pressed for one frame,
// a jump button holding its key, the joystick's axes and the look pad's delta.
#include "platform/kits/touch/touch_button.h"
#include "platform/kits/touch/touch_joystick.h"
#include "platform/kits/touch/touch_only.h"
#include "platform/kits/touch/touch_pad.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/hit_testing.h"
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

// On a desktop the controls stand for what the player really does: the walk keys press the
// joystick, the mouse's look presses the pad, the jump key presses the jump button. With touch in
// use the keys reach the game but do not press the joystick or the pad.
TEST_F(TouchControlsTest, WalkingLookingAndKeysOfADesktopPressTheControlsTheyStandFor) {
    auto& stick = control<dw::touch::TouchJoystick>("Stick", {300, 300}, {300, 300});
    auto& pad = control<dw::touch::TouchPad>("Pad", {800, 300}, {300, 300});
    auto& jump = control<dw::touch::TouchButton>("Jump", {1100, 300});
    jump.key = "Space";
    ui.world().step();

    input().keyDown("W");
    input().addDeviceLook({4.0f, 0.0f});
    ui.world().step();
    EXPECT_FALSE(stick.isPressed()) << "touch in use: only a finger presses the joystick";
    EXPECT_FALSE(pad.isPressed());

    input().setDevice(dw::InputDevice::KeyboardMouse);
    input().addDeviceLook({4.0f, 0.0f});
    input().keyDown("Space");
    ui.world().step();
    EXPECT_TRUE(stick.isPressed());
    EXPECT_TRUE(pad.isPressed());
    EXPECT_TRUE(jump.justPressed());
    EXPECT_TRUE(jump.isPressed());
    input().keyUp("W");
    input().keyUp("Space");
    ui.world().step();
    EXPECT_FALSE(stick.isPressed());
    EXPECT_FALSE(pad.isPressed()) << "no look movement this frame";
    EXPECT_FALSE(jump.justPressed());
    EXPECT_FALSE(jump.isPressed());
}

TEST_F(TouchControlsTest, TouchOnlyControlsVanishAndLetPointsThroughUntilTouchIsBack) {
    dw::SceneObject& behind = ui.panel("Behind", {300, 300}, {300, 300});
    auto& jump = control<dw::touch::TouchButton>("Jump", {300, 300});
    jump.object().addComponent<dw::touch::TouchOnly>();
    ui.world().step();
    const auto topAt = [&] { return dw::hitTest(ui.world(), at(jump)); };
    EXPECT_EQ(topAt(), &jump.object());

    input().setDevice(dw::InputDevice::Gamepad);
    ui.world().step();
    EXPECT_FLOAT_EQ(dw::HitTestGroup::alphaAt(jump.object()), 0.0f);
    EXPECT_EQ(topAt(), &behind) << "a hidden control takes no touches";
    EXPECT_TRUE(jump.object().activeInHierarchy()) << "and stays active for whatever watches it";

    input().setDevice(dw::InputDevice::Touch);
    ui.world().step();
    EXPECT_FLOAT_EQ(dw::HitTestGroup::alphaAt(jump.object()), 1.0f);
    EXPECT_EQ(topAt(), &jump.object());
}

} // namespace
