/*
 * Sends pointer clicks and direct calls through the same interactable check before raising
 * onClick.
 */
#include "platform/ui/button.h"

namespace dw {

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.raise();
    return true;
}

void Button::onPointerClick(const PointerEvent& event) {
    if (event.isPrimary()) click();
}

} // namespace dw
