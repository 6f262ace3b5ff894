#pragma once

#include "platform/engine/event.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"

namespace dw {

// A push button: a primary-button click while interactable raises onClick.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    // Raises onClick as a click would, when interactable. Returns whether it did.
    bool click();

    void onPointerClick(const PointerEvent& event) override;
};

} // namespace dw
