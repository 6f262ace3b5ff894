#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

class Inventory;

// A press selects the item for the split and drop buttons, whose actions the controller runs.
class SplitItem : public dw::Component, public dw::PointerPressHandler {
public:
    // The panel whose counts other code refreshes for this item; the panel the item was made in
    // when the scene leaves it empty.
    dw::Ref<Inventory> inv;

    void onPointerPress(const dw::PointerEvent& data) override;
    void OnPointerDown(const dw::PointerEvent& data) { onPointerPress(data); }

protected:
    void onStart() override;
};
