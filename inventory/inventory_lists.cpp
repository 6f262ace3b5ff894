// Reading and removing the stacks of a grid. The slots are the truth; the list is rebuilt.
#include "inventory/inventory.h"

#include "inventory/item_on_object.h"
#include "inventory/panel_children.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <algorithm>

// Gives nullptr when the panel has too few children; slots() then returns an empty list, and the
// walks over it do nothing.
dw::SceneObject* Inventory::slotContainer() const {
    const dw::SceneObject& panel = object();
    return panel.childCount() > inventory::kSlotContainerChild ? panel.child(inventory::kSlotContainerChild) : nullptr;
}

// The order is the container's child order. Untagged children are skipped and do not count toward
// a slot's index.
std::vector<dw::SceneObject*> Inventory::slots() const {
    std::vector<dw::SceneObject*> found;
    dw::SceneObject* container = slotContainer();
    if (!container) {
        return found;
    }
    found.reserve(container->childCount());
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        dw::SceneObject* slot = container->child(i);
        if (slot->compareTag("Slot")) {
            found.push_back(slot);
        }
    }
    return found;
}

// Looks at the first child only, so an item object must be child 0 of its slot to be found.
ItemOnObject* Inventory::itemIn(const dw::SceneObject& slot) {
    return slot.childCount() > 0 ? slot.child(0)->getComponent<ItemOnObject>() : nullptr;
}

// The list shares its Item objects with the slots, so changing itemValue through it changes the
// stack on the grid. Empty slots leave no gap: with A, empty, B, the stack B has list index 1 but
// slot index 2.
void Inventory::updateItemList() {
    ItemsInInventory.clear();
    for (dw::SceneObject* slot : slots()) {
        if (ItemOnObject* holder = itemIn(*slot); holder && holder->item) {
            ItemsInInventory.push_back(holder->item);
        }
    }
}

// Reads the slots afresh and leaves ItemsInInventory as it is, so the result can differ from that
// list until the next updateItemList.
std::vector<std::shared_ptr<Item>> Inventory::getItemList() const {
    std::vector<std::shared_ptr<Item>> list;
    for (dw::SceneObject* slot : slots()) {
        if (ItemOnObject* holder = itemIn(*slot); holder && holder->item) {
            list.push_back(holder->item);
        }
    }
    return list;
}

// Compares pointers, not ids: two stacks of the same item are told apart.
dw::SceneObject* Inventory::getItemObject(const std::shared_ptr<Item>& item) const {
    for (dw::SceneObject* slot : slots()) {
        if (ItemOnObject* holder = itemIn(*slot); holder && holder->item == item) {
            return &holder->object();
        }
    }
    return nullptr;
}

// Matches by name, so of several stacks with that name the one in the earliest slot is returned.
dw::SceneObject* Inventory::getItemObjectByName(const Item& item) const {
    for (dw::SceneObject* slot : slots()) {
        if (ItemOnObject* holder = itemIn(*slot); holder && holder->item && holder->item->itemName == item.itemName) {
            return &holder->object();
        }
    }
    return nullptr;
}

// Returns the index among the slots, empty ones included, or -1; it is not an index into
// ItemsInInventory.
int Inventory::getPositionOfItem(const std::shared_ptr<Item>& item) const {
    const auto all = slots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (ItemOnObject* holder = itemIn(*all[i]); holder && holder->item == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Changes the list only. While the item object stays in its slot, the next updateItemList brings
// the entry back.
void Inventory::deleteItemFromInventory(const std::shared_ptr<Item>& item) {
    if (auto found = std::find(ItemsInInventory.begin(), ItemsInInventory.end(), item);
        found != ItemsInInventory.end()) {
        ItemsInInventory.erase(found);
    }
}

void Inventory::deleteItemFromInventoryWithObject(const std::shared_ptr<Item>& item) {
    deleteItemFromInventory(item);
    if (dw::SceneObject* itemObject = getItemObject(item)) {
        // The object may hold its slot until the end of the frame, so firstEmptySlot can still
        // pass that slot over.
        world().destroy(*itemObject);
    }
}

// Works on the list alone, by the position that onUpdate records; the item object stays in its
// slot.
void Inventory::deleteItem(const std::shared_ptr<Item>& item) {
    if (!item || std::find(ItemsInInventory.begin(), ItemsInInventory.end(), item) == ItemsInInventory.end()) {
        return;
    }
    // The stack's recorded position names the element to remove; a stale position removes
    // nothing rather than some other stack's entry beyond the end.
    const auto index = item->indexItemInList;
    if (index >= 0 && static_cast<std::size_t>(index) < ItemsInInventory.size()) {
        ItemsInInventory.erase(ItemsInInventory.begin() + index);
    }
}

// ItemsInInventory is not cleared here; it follows at the next updateItemList.
void Inventory::deleteAllItems() {
    for (dw::SceneObject* slot : slots()) {
        while (slot->childCount() > 0) {
            // Out of the slot at once, so the slot reads as empty before the frame ends.
            dw::SceneObject& itemObject = *slot->child(0);
            itemObject.setActive(false);
            // Unparenting is also what ends the loop, since the child count would not fall
            // otherwise.
            itemObject.setParent(nullptr);
            world().destroy(itemObject);
        }
    }
}
