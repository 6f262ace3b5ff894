/*
 * Tracks whether the primary pointer holds the pad and turns its drags into look movement; a drag
 * counts only while that hold lasts.
 */
#include "platform/kits/touch/touch_pad.h"

#include "platform/ui/input_state.h"

namespace dw::touch {

bool TouchPad::isPressed() const {
    if (m_held) return true;
    const InputState& input = InputState::of(world());
    // With touch, the look delta may come from drags, so only the hold counts.
    return input.device() != InputDevice::Touch && input.lookDelta() != glm::vec2(0.0f);
}

void TouchPad::onPointerPress(const PointerEvent& event) {
    if (event.isPrimary()) {
        m_held = true;
    }
}

void TouchPad::onPointerRelease(const PointerEvent& event) {
    if (event.isPrimary()) {
        m_held = false;
    }
}

void TouchPad::onDrag(const PointerEvent& event) {
    if (m_held && event.isPrimary()) {
        // Interface space grows right and up, as the look delta does.
        InputState::of(world()).addLookDelta(event.delta * sensitivity);
    }
}

} // namespace dw::touch
