/*
 * Reports a press on an item object to the installed host, passing both the stack and the object
 * that holds it.
 */
#include "inventory/actions/split_item.h"

#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "platform/engine/scene_object.h"

void SplitItem::onStart() {
    if (!inv) {
        inv = object().getComponentInParent<Inventory>();
    }
}

void SplitItem::onPointerPress(const dw::PointerEvent&) {
    inventory::InventoryHost* host = inventory::host();
    const std::shared_ptr<Item> stack = inventory::stackOf(&object());
    // Without a host or a stack the press does nothing.
    if (host && stack) {
        host->stackSelected(stack, object());
    }
}
