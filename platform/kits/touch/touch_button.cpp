#include "platform/kits/touch/touch_button.h"

#include "platform/engine/world.h"
#include "platform/ui/input_state.h"

namespace dw::touch {

void TouchButton::onCreate() {
    // A press fed in between frames, or while the input step runs, counts for the next frame
    // whole, so every update of that frame sees the same answer.
    m_inputHook = world().addInputHook([this] {
        m_justPressed = m_pressPending;
        m_pressPending = false;
    });
}

bool TouchButton::isPressed() const {
    return m_held || (!key.empty() && InputState::of(world()).isKeyDown(key));
}

bool TouchButton::justPressed() const {
    return m_justPressed || (!key.empty() && InputState::of(world()).wasPressedThisFrame(key));
}

void TouchButton::onDestroy() {
    release();
    world().removeHook(m_inputHook);
}

// A hidden button cannot be let go of, so it lets go when it hides.
void TouchButton::onDisable() {
    release();
    m_pressPending = false;
    m_justPressed = false;
}

void TouchButton::onPointerPress(const PointerEvent& event) {
    if (!event.isPrimary() || m_held) {
        return;
    }
    m_held = true;
    m_pressPending = true;
    if (!key.empty()) {
        InputState::of(world()).keyDown(key);
    }
}

void TouchButton::onPointerRelease(const PointerEvent& event) {
    if (event.isPrimary()) {
        release();
    }
}

void TouchButton::release() {
    if (!m_held) {
        return;
    }
    m_held = false;
    if (!key.empty()) {
        InputState::of(world()).keyUp(key);
    }
}

} // namespace dw::touch
