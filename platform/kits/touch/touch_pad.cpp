#include "platform/kits/touch/touch_pad.h"

#include "platform/ui/input_state.h"

namespace dw::touch {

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
