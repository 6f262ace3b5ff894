/*
 * Walks the parent chain of the grids to tell which panel, grid and stack an object belongs to,
 * and moves item objects in and out of slots. Lookups answer a broken chain or a missing component
 * with nullptr, so they can be nested without checks between them. Player and bag are asked of the
 * host first and searched for in the world after that. Button, sound and ground requests are
 * passed on to the host; without one, the first two do nothing.
 */
#include "inventory/drag/item_objects.h"

#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/item_on_object.h"
#include "inventory/player/player_inventory.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace inventory {

dw::SceneObject* panelOfSlot(const dw::SceneObject* slot) {
    if (!slot || !slot->parent()) {
        return nullptr;
    }
    return slot->parent()->parent();
}

dw::SceneObject* panelOfItem(const dw::SceneObject& itemObject) { return panelOfSlot(itemObject.parent()); }

Inventory* gridOf(const dw::SceneObject* panel) { return panel ? panel->getComponent<Inventory>() : nullptr; }

std::shared_ptr<Item> stackOf(const dw::SceneObject* itemObject) {
    const auto* holder = itemObject ? itemObject->getComponent<ItemOnObject>() : nullptr;
    return holder ? holder->item : nullptr;
}

dw::SceneObject* findPanelWithTag(const dw::World& world, std::string_view tag) {
    for (Inventory* grid : world.findComponents<Inventory>(true)) {
        // A panel waiting for its destruction can still be found, so it is passed over.
        if (grid->object().compareTag(tag) && !grid->object().isDestroyPending()) {
            return &grid->object();
        }
    }
    return nullptr;
}

dw::SceneObject* findPlayer(const dw::World& world) {
    if (InventoryHost* host = inventory::host()) {
        if (dw::SceneObject* player = host->playerObject()) {
            return player;
        }
    }
    return world.findWithTag("Player");
}

Inventory* playerBag(const dw::World& world) {
    if (InventoryHost* host = inventory::host()) {
        // A host whose bag panel is missing or has no Inventory does not end the search; the
        // player's own inventory is tried next.
        if (Inventory* bag = gridOf(host->bagPanel())) {
            return bag;
        }
    }
    if (dw::SceneObject* player = findPlayer(world)) {
        if (auto* owner = player->getComponent<PlayerInventory>(); owner && owner->mainInventory) {
            return owner->mainInventory.get();
        }
    }
    return gridOf(findPanelWithTag(world, "MainInventory"));
}

void setChildShown(const dw::SceneObject* object, std::size_t index, bool shown) {
    // Strictly greater, so with two children index 1 is the last one accepted.
    if (object && object->childCount() > index) {
        object->child(index)->setActive(shown);
    }
}

void hideSplitAndDrop() {
    if (InventoryHost* host = inventory::host()) {
        host->hideSplitAndDrop();
    }
}

void playButtonSound() {
    if (InventoryHost* host = inventory::host()) {
        host->playButtonSound();
    }
}

void putInSlot(dw::SceneObject& itemObject, dw::SceneObject& slot) {
    // Parent first: the local position is measured from the new slot.
    itemObject.setParent(&slot);
    itemObject.setLocalPosition(glm::vec3(0.0f));
}

void removeItemObject(dw::SceneObject& itemObject) {
    itemObject.setActive(false);
    // From here panelOfItem gives nullptr for this object, so callers that need its panel must ask
    // before.
    itemObject.setParent(nullptr);
    itemObject.world().destroy(itemObject);
}

dw::SceneObject* placeOnGround(std::shared_ptr<Item> stack, const glm::vec3& position) {
    InventoryHost* host = inventory::host();
    if (!host || !stack) {
        dw::log::error("no scene to put {} on the ground; it stays where it is",
                       stack ? stack->itemName : std::string("a stack"));
        return nullptr;
    }
    return host->placeOnGround(std::move(stack), position);
}

} // namespace inventory
