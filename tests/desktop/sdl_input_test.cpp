// SDL events as the window delivers them, through the desktop input into the interface and the
// game's input state. Needs a display for the window the events belong to.
#include <gtest/gtest.h>

#include <SDL.h>


#include "desktop/sandbox_canvas.h"
#include "desktop/sdl_input.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/touch_input.h"
#include "test_window.h"

namespace desktop {
namespace {

// Builds SDL events by hand and passes them straight to SdlInput::handle, so no test depends on
// the system's event queue or on real devices.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        window = testWindow(reason);
        // Skipping leaves input null, which is harmless because the test body does not run then;
        // TearDown still does and must not use input.
        if (!window) GTEST_SKIP() << reason;
        // The canvas takes the window's drawable size, so interface coordinates and the pixels
        // used by clickAt share one scale.
        dw::Canvas::setScreenSize(glm::vec2(window->drawableSize()));
        input = std::make_unique<SdlInput>(world, *window);
    }
    void TearDown() override { dw::Canvas::resetScreenSize(); }

    // With place left unknown the key is named from its key code; a known place decides the name
    // of a letter instead.
    void key(SDL_Keycode k, bool down, SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = place;
        input->handle(e);
    }
    // A press and release at a point given in interface pixels (y up), as the window reports it.
    void clickAt(glm::vec2 screen) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->handle(), &w, &h);
        // Mouse events count in window units, which on a high-density display are larger than
        // drawable pixels. With a 640x360 window and a 1280x720 drawable the scale is 0.5, so the
        // interface point (200, 100) becomes x = 100 and y = (720 - 100) * 0.5 = 310.
        const glm::vec2 scale = glm::vec2(static_cast<float>(w), static_cast<float>(h)) / glm::vec2(window->drawableSize());
        const int x = static_cast<int>(screen.x * scale.x);
        const int y = static_cast<int>((static_cast<float>(window->drawableSize().y) - screen.y) * scale.y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            input->handle(e);
        }
    }

    dw::World world;
    // Not owned here: testWindow keeps one window for the whole program.
    Window* window = nullptr;
    // Declared after world, from which it is built, so it is destroyed first.
    std::unique_ptr<SdlInput> input;
};

TEST_F(SdlInputTest, KeysBecomeNamedKeysAndTheMovementAxes) {
    key(SDLK_w, true);
    key(SDLK_LEFT, true);
    world.step();
    auto& state = dw::InputState::of(world);
    EXPECT_TRUE(state.isKeyDown("W"));
    EXPECT_TRUE(state.wasPressedThisFrame("W"));
    EXPECT_FLOAT_EQ(state.axis("Vertical"), 1.0f);
    // Left is the negative end of the horizontal axis, and W the positive end of the vertical one.
    EXPECT_FLOAT_EQ(state.axis("Horizontal"), -1.0f);
    key(SDLK_w, false);
    world.step();
    // Only W was released, so the vertical axis returns to rest while Left is still held.
    EXPECT_FLOAT_EQ(state.axis("Vertical"), 0.0f);
    EXPECT_TRUE(state.wasReleasedThisFrame("W"));
}

// On a French keyboard the key in the W place prints Z: it still walks forwards.
TEST_F(SdlInputTest, LettersAreNamedByTheirPlaceOnTheKeyboard) {
    key(SDLK_z, true, SDL_SCANCODE_W);
    key(SDLK_q, true, SDL_SCANCODE_A);
    world.step();
    auto& state = dw::InputState::of(world);
    EXPECT_TRUE(state.isKeyDown("W"));
    EXPECT_FALSE(state.isKeyDown("Z"));
    EXPECT_FLOAT_EQ(state.axis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(state.axis("Horizontal"), -1.0f);
    // The digit row goes by place too: on a French keyboard the unshifted 1 key gives an
    // ampersand.
    EXPECT_EQ(SdlInput::keyName(SDL_SCANCODE_1, SDLK_AMPERSAND), "1");
    EXPECT_EQ(SdlInput::keyName(SDL_SCANCODE_SPACE, SDLK_SPACE), "Space");
}

TEST_F(SdlInputTest, KeyNamesFollowTheInputStatesSpelling) {
    EXPECT_EQ(SdlInput::keyName(SDLK_a), "A");
    EXPECT_EQ(SdlInput::keyName(SDLK_7), "7");
    EXPECT_EQ(SdlInput::keyName(SDLK_F11), "F11");
    EXPECT_EQ(SdlInput::keyName(SDLK_LSHIFT), "LeftShift");
    EXPECT_EQ(SdlInput::keyName(SDLK_SPACE), "Space");
    // A key without a name in the input state gives an empty string.
    EXPECT_EQ(SdlInput::keyName(SDLK_PRINTSCREEN), "");
}

TEST_F(SdlInputTest, AMouseClickPressesTheButtonUnderIt) {
    buildSandboxCanvas(world);
    world.step();
    const glm::vec2 centre = world.find("Canvas/Hurt Button")->getComponent<dw::LayoutRect>()->screenRect().center();
    clickAt(centre);
    world.step();  // posted pointer events are handled in the next frame's input step
    EXPECT_EQ(sandboxButtonClicks(), 1);
    clickAt({centre.x, centre.y + 400.0f});  // well above it
    world.step();
    EXPECT_EQ(sandboxButtonClicks(), 1);
}

// The pad's buttons reach the game through the bindings, as the keys do.
TEST_F(SdlInputTest, PadButtonsPressTheGameKeysTheyAreBoundTo) {
    dw::InputState& state = dw::InputState::of(world);
    // Binds the pad button "a" to the Space key, so one press is expected to show both as the key
    // and as the pad button itself.
    state.setBindings(dw::KeyBindings({{"Jump", "Jump", "Space", "Space", "a", false}}));
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input->handle(pad);
    world.step();
    EXPECT_TRUE(state.wasPressedThisFrame("Space"));
    EXPECT_TRUE(state.isPadDown("a"));
    pad.type = SDL_CONTROLLERBUTTONUP;
    input->handle(pad);
    world.step();
    EXPECT_FALSE(state.isKeyDown("Space"));
}

// The HUD shows its touch controls only while the player touches the screen.
TEST_F(SdlInputTest, EachEventTellsWhichDeviceThePlayerUses) {
    auto& state = dw::InputState::of(world);
    EXPECT_EQ(state.device(), dw::InputDevice::KeyboardMouse) << "a window starts with a keyboard and a mouse";
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the whole units of
    // mouse events.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.5f;
    input->handle(touch);
    // The device changes inside handle itself, so this test needs no world.step between an event
    // and its check.
    EXPECT_EQ(state.device(), dw::InputDevice::Touch);
    SDL_Event echo{};
    echo.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse events it makes from touches with this id, which is what tells them from
    // a real mouse.
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    input->handle(echo);
    EXPECT_EQ(state.device(), dw::InputDevice::Touch) << "the mouse event SDL makes of a touch is no mouse";
    key(SDLK_w, true, SDL_SCANCODE_W);
    EXPECT_EQ(state.device(), dw::InputDevice::KeyboardMouse);
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input->handle(pad);
    EXPECT_EQ(state.device(), dw::InputDevice::Gamepad);
}

TEST_F(SdlInputTest, EachFingerOfATouchScreenIsTrackedApart) {
    const glm::vec2 drawable(window->drawableSize());
    auto finger = [this](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input->handle(e);
    };
    finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
    world.step();
    const dw::TouchInput& touches = dw::TouchInput::of(world);
    ASSERT_EQ(touches.touchCount(), 2);
    // The fractions used here are exact in binary, so the positions can be compared for equality
    // without a tolerance.
    EXPECT_EQ(touches.touches()[0].position, glm::vec2(0.25f * drawable.x, 0.5f * drawable.y));
    EXPECT_EQ(touches.touches()[1].position, glm::vec2(0.75f * drawable.x, 0.5f * drawable.y));

    // Only finger 2 moves, and it must keep its place as the second touch. SDL measures y from the
    // top, so 0.25 down becomes 1 - 0.25 = 0.75 of the height from the bottom.
    finger(SDL_FINGERMOTION, 2, 0.5f, 0.25f);
    world.step();
    EXPECT_EQ(touches.touches()[1].position, glm::vec2(0.5f * drawable.x, 0.75f * drawable.y)) << "y grows upwards";
}

TEST_F(SdlInputTest, TheCloseRequestEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    // A false return from handle is the signal to stop the loop.
    EXPECT_FALSE(input->handle(e));
}

} // namespace
} // namespace desktop
