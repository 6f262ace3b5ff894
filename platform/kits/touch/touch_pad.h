#pragma once

#include "platform/engine/component.h"
#include "platform/ui/pointer_events.h"

namespace dw::touch {

// The look pad: a region whose drags turn the view. Each drag step's movement, times
// sensitivity, is added to the world's look delta; it reads as pressed while a pointer holds it,
// or, while the player uses the mouse or a pad, in a frame they turn the view with it.
class TouchPad : public Component, public PointerPressHandler, public PointerReleaseHandler, public DragHandler {
public:
    float sensitivity = 1.0f;

    bool isPressed() const;

    void onPointerPress(const PointerEvent& event) override;
    void onPointerRelease(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

protected:
    void onDisable() override { m_held = false; }

private:
    bool m_held = false;
};

} // namespace dw::touch
