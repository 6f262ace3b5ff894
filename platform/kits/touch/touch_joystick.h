#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/ui/pointer_events.h"

namespace dw::touch {

// The walk joystick: a region that, while a pointer holds it, turns the pointer's offset from
// where it went down into the "Horizontal" and "Vertical" axes of the world's input state (full
// deflection at radius pixels), and lets them go back to rest on release. While the player uses
// the keyboard or a pad instead, walking with them counts as pressing the joystick, so what waits
// for the joystick (a tutorial step) waits for the player's walking.
class TouchJoystick : public Component,
                      public PointerPressHandler,
                      public PointerReleaseHandler,
                      public DragHandler {
public:
    float radius = 90.0f;  // pixels of pointer travel for a full push

    bool isPressed() const;
    // The current push, each axis -1..1, length at most 1.
    glm::vec2 direction() const { return m_direction; }

    void onPointerPress(const PointerEvent& event) override;
    void onPointerRelease(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

protected:
    void onDisable() override;

private:
    void push(glm::vec2 offset);
    void release();

    bool m_held = false;
    glm::vec2 m_direction{0.0f};
};

} // namespace dw::touch
