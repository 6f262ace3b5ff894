/*
 * Turns the primary pointer's press and drags into the two input axes. Both feed push(), which
 * scales, limits and stores the offset; release and disabling go through release(), which pushes a
 * zero offset so that neither axis stays deflected.
 */
#include "platform/kits/touch/touch_joystick.h"

#include <glm/geometric.hpp>

#include "platform/ui/input_state.h"

namespace dw::touch {

bool TouchJoystick::isPressed() const {
    if (m_held) return true;
    const InputState& input = InputState::of(world());
    // Released, the joystick holds the axes at rest: what moves them now is a key or a stick.
    return input.device() != InputDevice::Touch && (input.axis("Horizontal") != 0.0f || input.axis("Vertical") != 0.0f);
}

void TouchJoystick::onPointerPress(const PointerEvent& event) {
    if (!event.isPrimary()) {
        return;
    }
    m_held = true;
    push(event.position - event.pressPosition);
}

void TouchJoystick::onDrag(const PointerEvent& event) {
    if (m_held && event.isPrimary()) {
        push(event.position - event.pressPosition);
    }
}

void TouchJoystick::onPointerRelease(const PointerEvent& event) {
    if (event.isPrimary()) {
        release();
    }
}

void TouchJoystick::onDisable() { release(); }

void TouchJoystick::push(glm::vec2 offset) {
    glm::vec2 direction = radius > 0.0f ? offset / radius : glm::vec2(0.0f);
    // Only pushes beyond the radius are shortened: with radius 90, an offset of (90, 90) gives (1,
    // 1), then about (0.71, 0.71).
    if (const float length = glm::length(direction); length > 1.0f) {
        direction /= length;
    }
    m_direction = direction;
    InputState& input = InputState::of(world());
    input.setAxis("Horizontal", direction.x);
    // Interface space grows upwards: pushing up walks forwards.
    input.setAxis("Vertical", direction.y);
}

void TouchJoystick::release() {
    // Disabling an idle joystick must not zero axes that a key or stick may be driving.
    if (!m_held) {
        return;
    }
    m_held = false;
    push(glm::vec2(0.0f));
}

} // namespace dw::touch
