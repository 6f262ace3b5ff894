#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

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
// Keys are named as on the keyboard, matched without regard to case: "A".."Z", "0".."9",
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

    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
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
    std::vector<Change> m_pending;
    std::map<std::string, float, std::less<>> m_analog;
    glm::vec2 m_pendingLook{0.0f};
    glm::vec2 m_lookDelta{0.0f};
    LookSettings m_lookSettings;
    InputDevice m_device = InputDevice::Touch;
    std::uint64_t m_inputHook = 0;
};

} // namespace dw
