#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/key_bindings.h"

namespace dw {

class World;

// The kind of input the player is using: the HUD shows touch controls only for Touch and names
// keys or pad buttons in its hints for the other two.
enum class InputDevice { Touch, KeyboardMouse, Gamepad };

// How mouse and stick movement turns the view; a touch pad has its own sensitivity.
struct LookSettings {
    float sensitivity = 1.0f;  // times the front end's base speed
    bool invertY = false;      // pushing forwards looks down
};

// Keys, named axes and the look delta of one world, as the game reads them during a frame. The
// front end and the script runner feed key changes in at any time; they take effect at the start
// of the next frame (the world's input step), so "pressed this frame" is true for exactly the one
// frame after the key went down, even when it went down and up between two frames.
//
// What the front end and scripts feed in are the keys the player presses and the pad's buttons;
// the bindings turn them into the game keys the game reads (KeyBindings: by default each key is
// itself). Keys are named as on the keyboard, matched without regard to case: "A".."Z", "0".."9",
// "Space", "Return", "Escape", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl",
// "RightControl", "LeftAlt", "Up", "Down", "Left", "Right", "F1".."F12".
//
// Axes: "Horizontal" (A/Left -1, D/Right +1), "Vertical" (S/Down -1, W/Up +1), "Mouse X" and
// "Mouse Y" (this frame's look delta). An analog value set for an axis (a stick, a touch pad) is
// added to the keys' value and the sum is clamped to -1..1; the mouse axes are not clamped.
//
// One lives on the world's interface service object, made on first use and kept across loads.
class InputState : public Component {
public:
    static InputState& of(World& world);

    // A key the player pressed or let go of, through the bindings.
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    // A game key pressed and let go in the next frame, past the bindings: what the interface
    // does for the player (the pad's B going back as Escape does).
    void tapGameKey(std::string_view gameKey);
    // A pad button ("a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder",
    // "lefttrigger", "righttrigger", "leftstick", "rightstick", "dpup", "dpdown", "dpleft",
    // "dpright"), through the bindings unless the pad steers the interface (setPadSteersUi).
    void padDown(std::string_view button);
    void padUp(std::string_view button);
    // The pad's sticks, each axis -1..1, right and up positive: the left one walks while playing
    // (the front end sets the walk axes from it) and moves the interface's focus in menus.
    void setPadSticks(glm::vec2 left, glm::vec2 right);
    glm::vec2 leftStick() const { return m_leftStick; }
    glm::vec2 rightStick() const { return m_rightStick; }
    bool isPadDown(std::string_view button) const;
    bool wasPadPressedThisFrame(std::string_view button) const;
    // Asked at the start of each frame: while it answers true the pad's buttons pressed since the
    // last frame only steer the interface and press no game keys. Unset, they always press them.
    void setPadSteersUi(std::function<bool()> steers) { m_padSteersUi = std::move(steers); }

    const KeyBindings& bindings() const { return m_bindings; }
    // New bindings let go of every key held under the old ones.
    void setBindings(KeyBindings bindings);

    // The next key or pad button pressed is taken for the settings to bind, and reaches nothing
    // else; Escape takes nothing and ends the wait. The capture is read once.
    struct Captured {
        std::string name;
        bool pad = false;
        bool cancelled = false;
    };
    void captureNext() { m_capturing = true; m_captured.reset(); }
    bool capturing() const { return m_capturing; }
    std::optional<Captured> takeCaptured();
    // Look movement since the last frame (mouse or touch), accumulated until the next frame.
    void addLookDelta(glm::vec2 delta);
    // Mouse or stick look (right and up positive), scaled and flipped by the look settings.
    void addDeviceLook(glm::vec2 delta);
    void setAxis(std::string_view axis, float value);

    const LookSettings& lookSettings() const { return m_lookSettings; }
    void setLookSettings(const LookSettings& settings) { m_lookSettings = settings; }

    // The input in use. It starts as Touch, as the game plays without a desktop front end; the
    // front end switches it as the player's events arrive. Takes effect at once.
    InputDevice device() const { return m_device; }
    void setDevice(InputDevice device) { m_device = device; }

    bool isKeyDown(std::string_view key) const;
    bool wasPressedThisFrame(std::string_view key) const;
    bool wasReleasedThisFrame(std::string_view key) const;
    bool anyKeyDown() const { return !m_down.empty(); }
    float axis(std::string_view name) const;
    glm::vec2 lookDelta() const { return m_lookDelta; }

    // Applies what was fed in since the last frame (the input step calls it).
    void beginFrame();
    // Forgets every key, axis and pending change (the device and the settings stay).
    void clear();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    struct Change {
        std::string key;
        bool down;
    };
    static std::string normalise(std::string_view key);

    std::set<std::string, std::less<>> m_down;
    std::set<std::string, std::less<>> m_pressed;
    std::set<std::string, std::less<>> m_released;
    void push(const std::vector<std::string>& gameKeys, bool down);
    bool capture(std::string_view name, bool pad);

    std::vector<Change> m_pending;
    KeyBindings m_bindings;
    std::set<std::string, std::less<>> m_padDown;
    std::set<std::string, std::less<>> m_padPressed;
    std::vector<Change> m_padPending;
    glm::vec2 m_leftStick{0.0f};
    glm::vec2 m_rightStick{0.0f};
    std::function<bool()> m_padSteersUi;
    bool m_capturing = false;
    std::optional<Captured> m_captured;
    std::map<std::string, float, std::less<>> m_analog;
    glm::vec2 m_pendingLook{0.0f};
    glm::vec2 m_lookDelta{0.0f};
    LookSettings m_lookSettings;
    InputDevice m_device = InputDevice::Touch;
    std::uint64_t m_inputHook = 0;
};

} // namespace dw
