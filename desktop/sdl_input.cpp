/*
 * Translates SDL events and the state of one game controller into the world's input objects.
 * Events go through handle: keys and pad buttons become named presses in InputState, while the
 * mouse and fingers become pointer actions in screen pixels. Sticks and triggers are polled once a
 * frame in beginFrame, which also clears the one-frame press and release marks, so it has to run
 * before that frame's events are handled. Whether the window has locked the pointer decides what
 * the mouse and sticks do: locked, they look around and walk; free, the mouse points at the
 * interface.
 */
#include "desktop/sdl_input.h"

#include "desktop/key_map.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "desktop/window.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/touch_input.h"

namespace desktop {
namespace {

// Letters and digits by where they sit on the keyboard, named as on a US layout, so the walk keys
// are the same four keys whatever the layout prints on them.
std::string scancodeName(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>('A' + (code - SDL_SCANCODE_A)));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return std::string(1, static_cast<char>('1' + (code - SDL_SCANCODE_1)));
    // SDL numbers the 0 key after the 9, so it cannot join the range above.
    if (code == SDL_SCANCODE_0) return "0";
    // Empty tells keyName to go by the key's meaning instead of its position.
    return {};
}

// SDL repeats every touch as a mouse event as well; the touch itself is what counts.
bool fromTouch(Uint32 mouseId) { return mouseId == SDL_TOUCH_MOUSEID; }

float stick(SDL_GameController* c, SDL_GameControllerAxis axis) {
    // The axis runs from -32768 to 32767, so the lowest reading comes out slightly below -1 and is
    // clamped.
    const float v = static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
    // Values outside the dead zone are not rescaled: a reading of 4000 (0.12) gives 0, while 5000
    // gives about 0.153 at once.
    return std::fabs(v) < 0.15f ? 0.0f : std::max(-1.0f, std::min(1.0f, v));  // dead zone
}

} // namespace

SdlInput::SdlInput(dw::World& world, Window& window) : m_world(world), m_window(window) {
    // A window comes with a keyboard and a mouse; the first touch or pad button changes that.
    use(dw::InputDevice::KeyboardMouse);
    loadKeyMap();
    // If the subsystem does not start, no controller is opened and keyboard, mouse and touch work
    // without it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        // Takes the first controller that opens; a failed open leaves the pointer null and the
        // loop tries the next.
        for (int i = 0; i < SDL_NumJoysticks() && !m_controller; ++i) {
            if (SDL_IsGameController(i)) m_controller = SDL_GameControllerOpen(i);
        }
    }
}

SdlInput::~SdlInput() {
    // The controller must be closed while its subsystem is still running.
    if (m_controller) SDL_GameControllerClose(m_controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::loadKeyMap() {
    const nlohmann::json* map = m_world.resources().json("KeyMap");
    if (!map) return;  // the resources logged why; the built-in speeds stay
    const LookSpeeds speeds = readLookSpeeds(*map, {m_lookSpeed, m_stickLookSpeed});
    m_lookSpeed = speeds.look;
    m_stickLookSpeed = speeds.stick;
}

// Position wins for letters and digits, the layout's meaning for the rest. On a French keyboard
// the key to the right of Tab prints A but is named "Q" here, as on a US one.
std::string SdlInput::keyName(int scancode, int k) {
    if (std::string placed = scancodeName(static_cast<SDL_Scancode>(scancode)); !placed.empty()) return placed;
    return keyName(k);
}

std::string SdlInput::keyName(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        // Room for the longest name, "F12", and its closing zero.
        char name[4];
        std::snprintf(name, sizeof name, "F%d", k - SDLK_F1 + 1);
        return name;
    }
    switch (k) {
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN: return "Return";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_TAB: return "Tab";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_LSHIFT: return "LeftShift";
        case SDLK_RSHIFT: return "RightShift";
        case SDLK_LCTRL: return "LeftControl";
        case SDLK_RCTRL: return "RightControl";
        case SDLK_LALT: return "LeftAlt";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        // Keys without a name give an empty string, which key() ignores.
        default: return {};
    }
}

// Finds the code by asking keyName about each candidate, so the spelling of the names lives in one
// place. A key added to the switch there must also be added to kSpecial, or its name will not be
// found here. An unknown name gives SDLK_UNKNOWN.
int SdlInput::keycode(const std::string& name) {
    static const int kSpecial[] = {SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB, SDLK_BACKSPACE, SDLK_LSHIFT, SDLK_RSHIFT,
                                   SDLK_LCTRL, SDLK_RCTRL, SDLK_LALT, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    for (int k = SDLK_a; k <= SDLK_z; ++k) {
        if (keyName(k) == name) return k;
    }
    for (int k = SDLK_0; k <= SDLK_9; ++k) {
        if (keyName(k) == name) return k;
    }
    for (int k = SDLK_F1; k <= SDLK_F12; ++k) {
        if (keyName(k) == name) return k;
    }
    for (int k : kSpecial) {
        if (keyName(k) == name) return k;
    }
    return SDLK_UNKNOWN;
}

// Turns window units, y down, into drawable pixels, y up; the two differ in scale on high-density
// displays. In an 800 by 600 window with a 1600 by 1200 drawable, (100, 50) becomes (200, 1100).
glm::vec2 SdlInput::toScreen(glm::vec2 p) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window.handle(), &w, &h);
    const glm::vec2 drawable(m_window.drawableSize());
    // Avoids a division by zero for a window without area; the point then comes back unscaled and
    // unflipped.
    if (w <= 0 || h <= 0) return p;
    const glm::vec2 pixels = p * drawable / glm::vec2(static_cast<float>(w), static_cast<float>(h));
    return {pixels.x, drawable.y - pixels.y};
}

void SdlInput::use(dw::InputDevice device) { dw::InputState::of(m_world).setDevice(device); }

void SdlInput::key(const std::string& name, bool down) {
    if (name.empty()) return;
    dw::InputState& input = dw::InputState::of(m_world);
    if (down) {
        input.keyDown(name);
    } else {
        input.keyUp(name);
    }
}

// Returns false for the quit event alone; events it has no use for also return true.
bool SdlInput::handle(const SDL_Event& e) {
    dw::PointerInput& pointer = dw::PointerInput::of(m_world);
    const glm::vec2 drawable(m_window.drawableSize());
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys let go while another window has the keyboard never arrive: forget them all.
                dw::InputState::of(m_world).clear();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && m_window.pointerLocked()) {
                // The system gave the pointer back while the window was away; take it again.
                m_window.setPointerLocked(true);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeats; dropping them leaves one down for each press.
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            const std::string name = keyName(e.key.keysym.scancode, e.key.keysym.sym);
            const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
            // The full-screen keys are not swallowed: they still reach the game as "F11" or
            // "Return" below.
            if (down && (e.key.keysym.sym == SDLK_F11 || altEnter)) m_window.toggleFullScreen();
            // Only a press switches the device; letting go of a key does not.
            if (down) use(dw::InputDevice::KeyboardMouse);
            key(name, down);
            break;
        }
        case SDL_MOUSEMOTION:
            if (fromTouch(e.motion.which)) break;
            // A nudged desk is not a change of mind: only a real movement takes over from a pad.
            if (std::abs(e.motion.xrel) + std::abs(e.motion.yrel) > 2) use(dw::InputDevice::KeyboardMouse);
            if (m_window.pointerLocked()) {
                // Look: right and up are positive.
                dw::InputState::of(m_world).addDeviceLook(
                    {static_cast<float>(e.motion.xrel) * m_lookSpeed, -static_cast<float>(e.motion.yrel) * m_lookSpeed});
            } else {
                const glm::vec2 at = toScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                // Flips y back: m_pointer counts pixels from the top, while the posted action
                // counts them from the bottom.
                m_pointer.position = {at.x, drawable.y - at.y};
                pointer.post({dw::PointerInput::Action::Kind::Move, at, dw::PointerButton::Primary});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (fromTouch(e.button.which)) break;
            use(dw::InputDevice::KeyboardMouse);
            if (m_window.pointerLocked()) {
                // While looking around, the mouse buttons are keys ("Mouse0" swings the tool).
                const std::string key = "Mouse" + std::to_string(e.button.button - 1);
                // SDL counts buttons from 1, so the left one is "Mouse0", the middle "Mouse1" and
                // the right "Mouse2".
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    dw::InputState::of(m_world).keyDown(key);
                } else {
                    dw::InputState::of(m_world).keyUp(key);
                }
                break;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const dw::PointerButton button = e.button.button == SDL_BUTTON_RIGHT ? dw::PointerButton::Secondary
                                           : e.button.button == SDL_BUTTON_MIDDLE ? dw::PointerButton::Middle
                                                                                  : dw::PointerButton::Primary;
            const glm::vec2 at = toScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            pointer.post({down ? dw::PointerInput::Action::Kind::Down : dw::PointerInput::Action::Kind::Up, at, button});
            // m_pointer follows the primary button only. The pressed and released marks stay set
            // until beginFrame, so a click that starts and ends within one frame leaves both true
            // while down is already false.
            if (button == dw::PointerButton::Primary) {
                m_pointer.position = {at.x, drawable.y - at.y};
                m_pointer.down = down;
                (down ? m_pointer.pressed : m_pointer.released) = true;
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            use(dw::InputDevice::Touch);
            // Touches arrive as fractions of the window; the interface wants pixels, y up.
            const glm::vec2 at(e.tfinger.x * drawable.x, (1.0f - e.tfinger.y) * drawable.y);
            const auto kind = e.type == SDL_FINGERDOWN ? dw::PointerInput::Action::Kind::Down
                            : e.type == SDL_FINGERUP   ? dw::PointerInput::Action::Kind::Up
                                                       : dw::PointerInput::Action::Kind::Move;
            // Posted as the primary button, so a finger works the widgets as a left click does.
            // m_pointer is left alone.
            pointer.post({kind, at, dw::PointerButton::Primary});
            // Every finger, for gestures such as the two-finger zoom.
            dw::TouchInput& fingers = dw::TouchInput::of(m_world);
            const int finger = static_cast<int>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                fingers.fingerDown(finger, at);
            } else if (e.type == SDL_FINGERUP) {
                fingers.fingerUp(finger, at);
            } else {
                fingers.fingerMove(finger, at);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, as the open call expects. SDL also
            // announces controllers that were there at the start, hence the test for one already
            // open.
            if (!m_controller) m_controller = SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is an instance id, not an index, so it is compared with the open
            // controller's own id; the removal of another pad changes nothing.
            if (m_controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller)) == e.cdevice.which) {
                SDL_GameControllerClose(m_controller);
                m_controller = nullptr;
                // Without a controller beginFrame returns before it writes the axes, so the last
                // stick position would stay and keep the player walking.
                dw::InputState::of(m_world).setAxis("Horizontal", 0.0f);
                dw::InputState::of(m_world).setAxis("Vertical", 0.0f);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            use(dw::InputDevice::Gamepad);
            // SDL gives null for a button it has no name for; the device has still switched to the
            // pad by then.
            if (!name) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                dw::InputState::of(m_world).padDown(name);
            } else {
                dw::InputState::of(m_world).padUp(name);
            }
            break;
        }
        default:
            break;
    }
    return true;
}

// Call once a frame, before the events: run after them, it would wipe the press and release marks
// they had just set.
void SdlInput::beginFrame() {
    m_pointer.pressed = false;
    m_pointer.released = false;
    if (!m_controller) return;
    dw::InputState& input = dw::InputState::of(m_world);
    // SDL's stick y grows downward; the sign is turned so that forward and up are positive.
    const glm::vec2 walk(stick(m_controller, SDL_CONTROLLER_AXIS_LEFTX), -stick(m_controller, SDL_CONTROLLER_AXIS_LEFTY));
    const glm::vec2 look(stick(m_controller, SDL_CONTROLLER_AXIS_RIGHTX), -stick(m_controller, SDL_CONTROLLER_AXIS_RIGHTY));
    // The dead zone has already been taken out, so a pad lying still does not take over from the
    // mouse or touch.
    if (walk != glm::vec2(0.0f) || look != glm::vec2(0.0f)) use(dw::InputDevice::Gamepad);
    input.setPadSticks(walk, look);
    // In play the sticks walk and look; over a menu or a panel (the pointer is free) they only
    // move the focus, and the player stands still.
    const bool playing = m_window.pointerLocked();
    // Written every frame, zeros included, so letting go of the stick or freeing the pointer ends
    // the walk at once.
    input.setAxis("Horizontal", playing ? walk.x : 0.0f);
    input.setAxis("Vertical", playing ? walk.y : 0.0f);
    // The stick's speed is a factor on top of the mouse's, so raising m_lookSpeed quickens both.
    if (playing && look != glm::vec2(0.0f)) input.addDeviceLook(look * m_stickLookSpeed * m_lookSpeed);
    // The triggers are buttons to the game: pulled past half way they are down.
    const std::pair<SDL_GameControllerAxis, const char*> triggers[] = {{SDL_CONTROLLER_AXIS_TRIGGERLEFT, "lefttrigger"},
                                                                       {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "righttrigger"}};
    for (std::size_t i = 0; i < 2; ++i) {
        // A trigger reads from 0 to 32767, so the limit lies just past the middle.
        const bool pulled = SDL_GameControllerGetAxis(m_controller, triggers[i].first) > 16384;
        // Only a change is reported. Readings of 10000, 20000, 25000 and 9000 on successive frames
        // give one padDown at 20000 and one padUp at 9000.
        if (pulled == m_triggerDown[i]) continue;
        m_triggerDown[i] = pulled;
        use(dw::InputDevice::Gamepad);
        if (pulled) {
            input.padDown(triggers[i].second);
        } else {
            input.padUp(triggers[i].second);
        }
    }
}

} // namespace desktop
