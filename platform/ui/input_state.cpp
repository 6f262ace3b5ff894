/*
 * Buffers the player's input and turns it into a per-frame picture of held, pressed and released
 * keys. Changes queue up under lower-cased names until beginFrame, run by the hook that onCreate
 * registers, replays them in order into the sets the queries read. Keyboard names go through the
 * bindings as the event arrives, while pad buttons wait for beginFrame, where it is known whether
 * the interface has the pad. Sticks and analog axes skip the queues and change at once.
 */
#include "platform/ui/input_state.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/world.h"
#include "platform/ui/ui_services.h"

namespace dw {

InputState& InputState::of(World& world) { return *uiServices(world).getComponent<InputState>(); }

// The lower-cased name is the form stored in the key, button and axis containers, so queries must
// pass through here too. The unsigned char parameter matters because std::tolower is undefined for
// negative values.
std::string InputState::normalise(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void InputState::onCreate() {
    // The hook captures this, so onDestroy has to remove it before the component goes away.
    m_inputHook = world().addInputHook([this] { beginFrame(); });
}

void InputState::onDestroy() { world().removeHook(m_inputHook); }

void InputState::push(const std::vector<std::string>& gameKeys, bool down) {
    for (const std::string& key : gameKeys) m_pending.push_back({normalise(key), down});
}

// Returns true when the press was consumed, and the caller must then drop it. Clearing the flag
// first limits the wait to one press. Only the keyboard's Escape cancels; its name is still
// stored, with cancelled set. Names are kept in the caller's spelling.
bool InputState::capture(std::string_view name, bool pad) {
    if (!m_capturing) return false;
    m_capturing = false;
    m_captured = Captured{std::string(name), pad, !pad && sameKey(name, "Escape")};
    return true;
}

std::optional<InputState::Captured> InputState::takeCaptured() {
    std::optional<Captured> taken = std::move(m_captured);
    // A moved-from optional still holds a value, so without the reset a second call would return
    // an emptied capture.
    m_captured.reset();
    return taken;
}

void InputState::keyDown(std::string_view key) {
    if (capture(key, false)) return;
    push(m_bindings.gameKeysForKey(key), true);
}

// Both changes land in the same frame: the key counts as pressed and released in it, yet isKeyDown
// is already false. If the key was held, no new press is reported and the tap lets go of it.
void InputState::tapGameKey(std::string_view gameKey) {
    m_pending.push_back({normalise(gameKey), true});
    m_pending.push_back({normalise(gameKey), false});
}

// Releases are never captured. The release of a captured press still arrives here, but finds no
// held key in beginFrame and so reports nothing.
void InputState::keyUp(std::string_view key) { push(m_bindings.gameKeysForKey(key), false); }

void InputState::padDown(std::string_view button) {
    if (capture(button, true)) return;
    m_padPending.push_back({normalise(button), true});
}

void InputState::padUp(std::string_view button) { m_padPending.push_back({normalise(button), false}); }

void InputState::setPadSticks(glm::vec2 left, glm::vec2 right) {
    m_leftStick = left;
    m_rightStick = right;
}

bool InputState::isPadDown(std::string_view button) const { return m_padDown.contains(normalise(button)); }
bool InputState::wasPadPressedThisFrame(std::string_view button) const { return m_padPressed.contains(normalise(button)); }

void InputState::setBindings(KeyBindings bindings) {
    // A later keyUp is looked up in the new bindings and may no longer lead to the held game key.
    // With Space held and its action moved to J, letting go of Space yields no game key, so
    // "space" would stay down without this queued release.
    for (const std::string& key : m_down) m_pending.push_back({key, false});
    m_bindings = std::move(bindings);
}
void InputState::addLookDelta(glm::vec2 delta) { m_pendingLook += delta; }
// The settings apply as the movement arrives, so changing them leaves look already accumulated as
// it was. With sensitivity 2 and invertY, (3, 4) adds (6, -8).
void InputState::addDeviceLook(glm::vec2 delta) {
    delta *= m_lookSettings.sensitivity;
    if (m_lookSettings.invertY) delta.y = -delta.y;
    m_pendingLook += delta;
}

// The value holds over frames until it is set again or clear() runs; a stick back at rest must
// therefore send 0.
void InputState::setAxis(std::string_view axis, float value) { m_analog[normalise(axis)] = value; }

void InputState::beginFrame() {
    // The pad's buttons become game keys unless the interface has the pad now; a button let go
    // always lets go of its keys, so one held while the menus took the pad over never sticks.
    const bool steering = m_padSteersUi && m_padSteersUi();
    // This must run before m_pending is replayed, so that pad presses reach the game keys in this
    // same frame. The list is kept for the second pass below, which tracks the buttons themselves.
    for (const Change& change : m_padPending) {
        if (!change.down || !steering) push(m_bindings.gameKeysForPad(change.key), change.down);
    }
    m_pressed.clear();
    m_released.clear();
    for (const Change& change : m_pending) {
        if (change.down) {
            // insert reports false for a key already held, so repeated key-down events do not
            // count as new presses.
            if (m_down.insert(change.key).second) m_pressed.insert(change.key);
        } else if (m_down.erase(change.key) > 0) {
            m_released.insert(change.key);
        }
    }
    m_pending.clear();
    m_padPressed.clear();
    // Button state is tracked even while the pad steers the interface, which can then still read
    // the buttons.
    for (const Change& change : m_padPending) {
        if (change.down) {
            if (m_padDown.insert(change.key).second) m_padPressed.insert(change.key);
        } else {
            m_padDown.erase(change.key);
        }
    }
    m_padPending.clear();
    m_lookDelta = m_pendingLook;
    m_pendingLook = glm::vec2(0.0f);
}

// Held keys vanish without being reported as released, and their later keyUp has no effect.
// Bindings, a waiting capture and the steering callback stay too.
void InputState::clear() {
    m_down.clear();
    m_pressed.clear();
    m_released.clear();
    m_pending.clear();
    m_padDown.clear();
    m_padPressed.clear();
    m_padPending.clear();
    m_leftStick = m_rightStick = glm::vec2(0.0f);
    m_analog.clear();
    m_pendingLook = glm::vec2(0.0f);
    m_lookDelta = glm::vec2(0.0f);
}

bool InputState::isKeyDown(std::string_view key) const { return m_down.contains(normalise(key)); }
bool InputState::wasPressedThisFrame(std::string_view key) const { return m_pressed.contains(normalise(key)); }
bool InputState::wasReleasedThisFrame(std::string_view key) const { return m_released.contains(normalise(key)); }

float InputState::axis(std::string_view name) const {
    const std::string axis = normalise(name);
    const auto analog = m_analog.find(axis);
    const float stick = analog != m_analog.end() ? analog->second : 0.0f;
    // Opposite keys cancel to 0, and two keys for the same side still count once. The names are
    // game keys in lower case, as m_down stores them.
    const auto pair = [&](const char* minusA, const char* minusB, const char* plusA, const char* plusB) {
        float v = 0.0f;
        if (m_down.contains(minusA) || m_down.contains(minusB)) v -= 1.0f;
        if (m_down.contains(plusA) || m_down.contains(plusB)) v += 1.0f;
        return v;
    };
    if (axis == "mouse x") return m_lookDelta.x + stick;
    if (axis == "mouse y") return m_lookDelta.y + stick;
    float keys = 0.0f;
    if (axis == "horizontal") keys = pair("a", "left", "d", "right");
    if (axis == "vertical") keys = pair("s", "down", "w", "up");
    // With "d" held, a stick at 0.5 gives 1.5, clamped to 1; with "a" held it gives -0.5. An axis
    // without keys returns just its clamped analog value, or 0 if none was set.
    return std::clamp(keys + stick, -1.0f, 1.0f);
}

} // namespace dw
