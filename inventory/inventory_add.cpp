// Adding stacks to a grid: the main add with its count rule, the merge, and the add every
// producer of items goes through.
#include "inventory/inventory.h"

#include "inventory/drag/drag_item.h"
#include "inventory/item_on_object.h"
#include "inventory/storage_inventory.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

std::int32_t Inventory::allowedCount(const Item& entry, std::int32_t value) {
    // An amount above the limit is not clamped to a full stack: it becomes a single unit. Content
    // gives every resource a limit above what any producer adds at once.
    if (entry.itemValue > entry.maxStack || value > entry.maxStack) {
        return 1;
    }
    return value;
}

dw::SceneObject* Inventory::firstEmptySlot(int ignoreSlot) const {
    const auto all = slots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (static_cast<int>(i) != ignoreSlot && isFree(*all[i])) {
            return all[i];
        }
    }
    return nullptr;
}

bool Inventory::isFree(const dw::SceneObject& slot) {
    // A slot whose item is being dragged is still that item's: it goes back there if the drop
    // finds nothing better.
    const DragItem* dragging = DragItem::inFlight();
    return slot.childCount() == 0 && !(dragging && dragging->oldSlot.get() == &slot);
}

dw::SceneObject* Inventory::placeStack(dw::SceneObject& slot, std::shared_ptr<Item> stack) {
    if (!itemTemplate) {
        dw::log::error("inventory '{}' has no item template; the stack of {} was not placed", object().name(),
                       stack->itemName);
        return nullptr;
    }
    dw::SceneObject& itemObject = world().instantiate(itemTemplate, &slot);
    itemObject.setLocalPosition(glm::vec3(0.0f));
    auto* holder = itemObject.getComponent<ItemOnObject>();
    if (!holder) {
        holder = &itemObject.addComponent<ItemOnObject>();
    }
    holder->item = std::move(stack);
    holder->showStack();
    return &itemObject;
}

dw::SceneObject* Inventory::addItemToInventory(std::int32_t id, std::int32_t value) {
    ensureRebuilt();
    dw::SceneObject* slot = firstEmptySlot();
    if (!slot) {
        stackableSettings();
        updateItemList();
        return nullptr;
    }
    loadDatabase();
    std::shared_ptr<Item> stack = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    if (!stack) {
        dw::log::error("inventory '{}': no item with id {} in the database; nothing was added", object().name(), id);
        return nullptr;
    }
    stack->itemValue = allowedCount(*stack, value);
    dw::SceneObject* itemObject = placeStack(*slot, stack);
    if (!itemObject) {
        return nullptr;
    }
    stack->indexItemInList = static_cast<std::int32_t>(ItemsInInventory.size()) - 1;
    if (!isFetch && StorageInventory::storageflag) {
        updateDataBaseStroage();
    }
    HandleHelpDlg(stack->itemName);
    return itemObject;
}

dw::SceneObject* Inventory::addItemToInventory(std::int32_t id) {
    ensureRebuilt();
    dw::SceneObject* slot = firstEmptySlot();
    if (!slot) {
        return nullptr;
    }
    loadDatabase();
    std::shared_ptr<Item> stack = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    if (!stack) {
        dw::log::error("inventory '{}': no item with id {} in the database; nothing was added", object().name(), id);
        return nullptr;
    }
    dw::SceneObject* itemObject = placeStack(*slot, std::move(stack));
    stackableSettings();
    updateItemList();
    return itemObject;
}

dw::SceneObject* Inventory::addItemToInventory(std::int32_t ignoreSlot, std::int32_t itemID, std::int32_t itemValue) {
    ensureRebuilt();
    dw::SceneObject* slot = firstEmptySlot(ignoreSlot);
    if (!slot) {
        stackableSettings();
        updateItemList();
        return nullptr;
    }
    loadDatabase();
    std::shared_ptr<Item> stack = itemDatabase ? itemDatabase->getItemByID(itemID) : nullptr;
    if (!stack) {
        dw::log::error("inventory '{}': no item with id {} in the database; nothing was added", object().name(),
                       itemID);
        return nullptr;
    }
    // Unlike the main add, an entry already at its limit counts as a one-unit add.
    stack->itemValue = (stack->itemValue >= stack->maxStack || itemValue > stack->maxStack) ? 1 : itemValue;
    stack->indexItemInList = Item::kNotInList;
    dw::SceneObject* itemObject = placeStack(*slot, stack);
    if (itemObject && !isFetch && StorageInventory::storageflag) {
        updateDataBaseStroage();
    }
    if (itemObject) {
        HandleHelpDlg(stack->itemName);
    }
    return itemObject;
}

dw::SceneObject* Inventory::addItemToInventoryStorage(std::int32_t itemID, std::int32_t value) {
    return addItemToInventory(-1, itemID, value);
}

void Inventory::addAllItemsToInventory() {
    for (const auto& stack : ItemsInInventory) {
        dw::SceneObject* slot = firstEmptySlot();
        if (!slot) {
            break;
        }
        placeStack(*slot, stack);
    }
    stackableSettings();
}

bool Inventory::checkIfItemAllreadyExist(std::int32_t itemID, std::int32_t itemValue) {
    ensureRebuilt();
    updateItemList();
    for (const auto& stack : ItemsInInventory) {
        if (stack->itemID == itemID && stack->itemValue + itemValue <= stack->maxStack) {
            stack->itemValue += itemValue;
            return true;
        }
    }
    return false;
}

bool Inventory::checkIfItem_Exist(std::int32_t itemID, std::int32_t itemValue) {
    ensureRebuilt();
    updateItemList();
    for (const auto& stack : ItemsInInventory) {
        if (stack->itemID == itemID && stack->itemValue + itemValue <= stack->maxStack) {
            return true;
        }
    }
    return false;
}

Inventory::AddOutcome Inventory::addWithMerge(std::int32_t itemID, std::int32_t amount) {
    // Before the rebuild the bag is empty: an add now would take a saved stack's slot instead
    // of merging into it.
    ensureRebuilt();
    if (checkIfItemAllreadyExist(itemID, amount)) {
        updateDataBaseStroage();
        return AddOutcome::Merged;
    }
    if (static_cast<std::int64_t>(ItemsInInventory.size()) >= static_cast<std::int64_t>(width) * height) {
        return AddOutcome::Full;
    }
    loadDatabase();
    if (!itemDatabase || !itemDatabase->getItemByID(itemID)) {
        dw::log::error("inventory '{}': no item with id {} in the database; nothing was added", object().name(),
                       itemID);
        return AddOutcome::UnknownItem;
    }
    // The capacity test counts stacks; a slot may still be taken by an item object on its way
    // out this frame, so the add itself has the last word.
    const bool placed = addItemToInventory(itemID, amount) != nullptr;
    updateItemList();
    stackableSettings();
    return placed ? AddOutcome::Placed : AddOutcome::Full;
}

bool Inventory::hasRoomFor(std::int32_t itemID, std::int32_t amount) {
    return checkIfItem_Exist(itemID, amount) ||
           static_cast<std::int64_t>(ItemsInInventory.size()) < static_cast<std::int64_t>(width) * height;
}
