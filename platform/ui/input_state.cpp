#include "platform/ui/input_state.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/world.h"
#include "platform/ui/ui_services.h"

namespace dw {

InputState& InputState::of(World& world) { return *uiServices(world).getComponent<InputState>(); }

std::string InputState::normalise(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void InputState::onCreate() {
    m_inputHook = world().addInputHook([this] { beginFrame(); });
}

void InputState::onDestroy() { world().removeHook(m_inputHook); }

void InputState::keyDown(std::string_view key) { m_pending.push_back({normalise(key), true}); }
void InputState::keyUp(std::string_view key) { m_pending.push_back({normalise(key), false}); }
void InputState::addLookDelta(glm::vec2 delta) { m_pendingLook += delta; }
void InputState::addDeviceLook(glm::vec2 delta) {
    delta *= m_lookSettings.sensitivity;
    if (m_lookSettings.invertY) delta.y = -delta.y;
    m_pendingLook += delta;
}

void InputState::setAxis(std::string_view axis, float value) { m_analog[normalise(axis)] = value; }

void InputState::beginFrame() {
    m_pressed.clear();
    m_released.clear();
    for (const Change& change : m_pending) {
        if (change.down) {
            if (m_down.insert(change.key).second) m_pressed.insert(change.key);
        } else if (m_down.erase(change.key) > 0) {
            m_released.insert(change.key);
        }
    }
    m_pending.clear();
    m_lookDelta = m_pendingLook;
    m_pendingLook = glm::vec2(0.0f);
}

void InputState::clear() {
    m_down.clear();
    m_pressed.clear();
    m_released.clear();
    m_pending.clear();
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
    return std::clamp(keys + stick, -1.0f, 1.0f);
}

} // namespace dw
