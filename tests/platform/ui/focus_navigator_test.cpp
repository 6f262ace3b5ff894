// The pad's focus over a small interface: it starts top left, steps to the nearest control each
// way, skips what is covered, clicks, moves a slider, and goes back with B; in play it is idle
// and the pad presses the game's keys.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/input_state.h"
#include "platform/ui/slider.h"
#include "platform/ui/testing/ui_fixture.h"

namespace dw {
namespace {

// Sets up four buttons, a panel lying over one of them and a slider, with a pad as the current
// device. Clicks are logged by button name.
class FocusNavigatorTest : public ::testing::Test {
protected:
    FocusNavigatorTest() {
        navigator = &FocusNavigator::install(ui.world(), "Ring");
        World::ConstructionScope scope(ui.world());
        // The buttons form two columns at x 300 and 700 and two rows at y 500 and 300. The slider
        // goes below the left column, so each step has a clear nearest neighbour.
        for (auto [name, x, y] : {std::tuple{"TopLeft", 300.0f, 500.0f}, std::tuple{"TopRight", 700.0f, 500.0f},
                                  std::tuple{"Below", 300.0f, 300.0f}, std::tuple{"Covered", 700.0f, 300.0f}}) {
            SceneObject& button = ui.panel(name, {x, y}, {120, 60});
            button.addComponent<Button>().onClick.subscribe([this, name = std::string(name)] { clicks.push_back(name); });
        }
        ui.panel("Cover", {700, 300}, {200, 100});  // drawn over "Covered"
        slider = &ui.panel("Slider", {300, 150}, {200, 30}).addComponent<Slider>();
        input().setDevice(InputDevice::Gamepad);
        input().setBindings(KeyBindings({{"Jump", "Jump", "Space", "Space", "a", false},
                                         {"Back", "Back", "Escape", "", "b", true}}));
    }
    InputState& input() { return InputState::of(ui.world()); }
    std::string focus() { return navigator->focused() ? navigator->focused()->name() : "none"; }
    // Taps a button over two frames, one with it down and one with it up again, so that the next
    // tap counts as a new press.
    void pad(const char* button) {
        input().padDown(button);
        ui.world().step();
        input().padUp(button);
        ui.world().step();
    }

    UiFixture ui;
    FocusNavigator* navigator = nullptr;
    Slider* slider = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, ThePadWalksAndPressesTheControlsAPointerCouldReach) {
    ui.world().step();
    EXPECT_EQ(focus(), "TopLeft");
    pad("dpright");
    EXPECT_EQ(focus(), "TopRight");
    // The button straight below is hidden under the cover, so the focus crosses to the left column
    // instead of stopping or going to something a pointer could not hit.
    pad("dpdown");
    EXPECT_EQ(focus(), "Below") << "the covered button is not there to go to";
    pad("a");
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
    EXPECT_FALSE(input().isKeyDown("Space")) << "over the menus A presses, it does not jump";

    pad("dpdown");
    ASSERT_EQ(focus(), "Slider");
    const float before = slider->value();
    pad("dpright");
    EXPECT_FLOAT_EQ(slider->value(), before + 0.05f) << "left and right move a slider";
    EXPECT_EQ(focus(), "Slider");

    pad("b");
    // A press reads as new for one frame only, and pad() has already run its release frame. The
    // Escape therefore arrives one frame after the pad button itself.
    EXPECT_TRUE(input().wasPressedThisFrame("Escape")) << "B is the way back";
}

TEST_F(FocusNavigatorTest, InPlayTheFocusRestsAndThePadPressesTheGamesKeys) {
    // The locked cursor stands for play. A frame is run before the button goes down so that the
    // navigator has already stopped steering when the press arrives.
    CursorState::of(ui.world()).setLocked(true);
    ui.world().step();
    input().padDown("a");
    ui.world().step();
    EXPECT_FALSE(navigator->steering());
    EXPECT_TRUE(input().wasPressedThisFrame("Space"));
    EXPECT_EQ(clicks, std::vector<std::string>{});
    input().padUp("a");
    CursorState::of(ui.world()).setLocked(false);
    ui.world().step();
    ui.world().step();
    EXPECT_TRUE(navigator->steering()) << "a panel frees the pointer: the pad steers again";
}

} // namespace
} // namespace dw
