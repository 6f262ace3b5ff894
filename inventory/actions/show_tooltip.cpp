/*
 * Shows the tagged tooltip for the item under the pointer and hides it when the pointer leaves.
 * Entering refreshes the item from its holder, hands it to the tooltip, activates that and then
 * places it at a corner of this object. The lookup of parts runs at start and again on each entry,
 * so a tooltip or canvas that appears later is still found.
 */
#include "inventory/actions/show_tooltip.h"

#include "inventory/actions/tooltip.h"
#include "inventory/drag/item_objects.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_markers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/layout_rect.h"

void ShowTooltip::onStart() { findParts(); }

void ShowTooltip::findParts() {
    if (!tooltip) {
        if (dw::SceneObject* found = world().findWithTag("Tooltip")) {
            tooltip = found->getComponent<Tooltip>();
        }
    }
    if (Tooltip* shown = tooltip.get()) {
        tooltipObject = &shown->object();
        tooltipRectTransform = shown->object().getComponent<dw::LayoutRect>();
    }
    if (!canvasRectTransform) {
        if (dw::SceneObject* canvas = world().findWithTag("Canvas")) {
            canvasRectTransform = canvas->getComponent<dw::LayoutRect>();
        }
    }
}

void ShowTooltip::onPointerEnter(const dw::PointerEvent&) {
    findParts();
    Tooltip* shown = tooltip.get();
    if (!shown) {
        return;
    }
    if (auto* holder = object().getComponent<ItemOnObject>()) {
        item = holder->item;
    }
    shown->item = item;
    shown->activateTooltip();
    dw::LayoutRect* self = object().getComponent<dw::LayoutRect>();
    dw::LayoutRect* tip = tooltipRectTransform.get();
    // Only the placing needs these rectangles: without them the tooltip is still active but is not
    // moved.
    if (!canvasRectTransform || !self || !tip) {
        return;
    }
    glm::vec2 corner = self->canvasCorners()[3];
    dw::SceneObject* panel = inventory::panelOfItem(object());
    if (panel && panel->getComponent<Hotbar>()) {
        // Over the hotbar the tooltip is shifted by its own height: a corner at y 40 with height
        // 150 gives 190.
        corner.y += static_cast<float>(shown->tooltipHeight);
    }
    tip->setCanvasPosition(corner);
}

void ShowTooltip::onPointerExit(const dw::PointerEvent&) {
    if (Tooltip* shown = tooltip.get()) {
        shown->deactivateTooltip();
    }
}
