/*
 * Ties a hover over an item object to the tooltip, keeping the item and the references to the
 * panel and the rectangles as members. The pointer enter and exit overrides are the entry points.
 */
#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

#include <memory>

namespace dw {
class LayoutRect;
}
class Tooltip;

// Hovering an item object shows the tooltip at the item's lower-right corner; leaving hides it.
class ShowTooltip : public dw::Component, public dw::PointerEnterHandler, public dw::PointerExitHandler {
public:
    dw::Ref<Tooltip> tooltip;
    dw::Ref<dw::SceneObject> tooltipObject;
    dw::Ref<dw::LayoutRect> tooltipRectTransform;
    dw::Ref<dw::LayoutRect> canvasRectTransform;
    std::shared_ptr<Item> item;

    void onPointerEnter(const dw::PointerEvent& data) override;
    void onPointerExit(const dw::PointerEvent& data) override;
    // The capitalised handlers only forward to the overrides, so a call by either name runs the
    // same code.
    void OnPointerEnter(const dw::PointerEvent& data) { onPointerEnter(data); }
    void OnPointerExit(const dw::PointerEvent& data) { onPointerExit(data); }

protected:
    void onStart() override;

private:
    void findParts();
};
