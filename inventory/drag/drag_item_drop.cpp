// The release of a dragged item: what the drop means, by the panel it lands on.
#include "inventory/drag/drag_item.h"

#include "inventory/actions/consume_item.h"
#include "inventory/actions/split_item.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/drag/duplication.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_markers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/hit_test_group.h"

namespace {

constexpr const char* kBagPanelName = "Panel - Inventory(Clone)";
constexpr const char* kStoragePanelName = "Panel - Storage";

// How two stacks of a drop onto an item resolve.
enum class StackRow { Merge, Overflow, OntoItself, FullAgainstPartial, DifferentItems, NoRow };

bool isEquipment(const dw::SceneObject* panel) { return panel && panel->getComponent<EquipmentSystem>(); }

bool tagged(const dw::SceneObject* object, std::string_view tag) { return object && object->compareTag(tag); }

dw::SceneObject* mirrorOf(const dw::SceneObject* itemObject) {
    const auto* consume = itemObject ? itemObject->getComponent<ConsumeItem>() : nullptr;
    return consume ? consume->duplication.get() : nullptr;
}

void refreshCounts(const dw::SceneObject* panel) {
    if (Inventory* grid = inventory::gridOf(panel)) {
        grid->stackableSettings();
    }
}

void destroyMirrorOf(const dw::SceneObject* itemObject) {
    if (dw::SceneObject* mirror = mirrorOf(itemObject)) {
        dw::SceneObject* panel = inventory::panelOfItem(*mirror);
        inventory::removeItemObject(*mirror);
        if (Inventory* grid = inventory::gridOf(panel)) {
            grid->updateItemList();
        }
    }
}

// After a merge the target's mirror shows the new count, in its own panel's counts.
void copyCountToMirror(const dw::SceneObject* targetItemObject, const std::shared_ptr<Item>& target) {
    dw::SceneObject* mirror = mirrorOf(targetItemObject);
    const std::shared_ptr<Item> mirrored = inventory::stackOf(mirror);
    if (!mirrored) {
        return;
    }
    mirrored->itemValue = target->itemValue;
    if (auto* split = mirror->getComponent<SplitItem>(); split && split->inv) {
        split->inv->stackableSettings();
    }
    if (Inventory* grid = inventory::gridOf(inventory::panelOfItem(*mirror))) {
        grid->updateItemList();
        grid->stackableSettings();
    }
}

} // namespace

struct DragItem::Drop {
    std::shared_ptr<Item> D;
    dw::SceneObject* dragged = nullptr;
    dw::SceneObject* oldSlot = nullptr;
    dw::SceneObject* oldPanel = nullptr;
    dw::SceneObject* target = nullptr;
    dw::SceneObject* targetItemObject = nullptr;
    std::shared_ptr<Item> T;
    dw::SceneObject* targetPanel = nullptr;
    bool onItem = false;
    bool sameName = false;
    bool sameObject = false;
    bool canStack = false;
    bool fits = false;
    std::int32_t sum = 0;
    std::int32_t remainder = 0;

    StackRow row() const {
        if (canStack) {
            if (sameObject) return StackRow::OntoItself;
            if (fits) return StackRow::Merge;
            return remainder >= 1 ? StackRow::Overflow : StackRow::NoRow;
        }
        if (sameName && !fits && remainder >= 1) return StackRow::FullAgainstPartial;
        if (!sameName || (remainder == 0 && !fits)) return StackRow::DifferentItems;
        return StackRow::NoRow;
    }

    // The dragged object into the target item object's slot and that object into the old slot.
    void swap() const {
        dw::SceneObject* targetSlot = targetItemObject ? targetItemObject->parent() : nullptr;
        if (!targetSlot || !oldSlot) {
            return;
        }
        inventory::putInSlot(*dragged, *targetSlot);
        inventory::putInSlot(*targetItemObject, *oldSlot);
    }
};

void DragItem::onDragEnd(const dw::PointerEvent& data) {
    findParts();
    if (!data.isPrimary()) {
        finish();
        return;
    }
    if (dw::HitTestGroup* group = canvasGroup.get()) {
        group->setBlocksHits(true);
    }
    Drop drop;
    drop.D = inventory::stackOf(&object());
    drop.dragged = &object();
    drop.oldSlot = oldSlot.get();
    drop.oldPanel = inventory::panelOfSlot(drop.oldSlot);
    drop.target = data.hit();
    if (!drop.target) {
        dropIntoWorld(drop.D, drop.oldPanel);
        finish();
        return;
    }
    // The rim of an occupied slot is part of its item: a slot never takes a second item object.
    if (drop.target->compareTag("Slot") && drop.target->childCount() > 0) {
        dw::SceneObject* resident = drop.target->child(0);
        if (resident->childCount() > 0 && resident->child(0)->compareTag("ItemIcon")) {
            drop.target = resident->child(0);
        }
    }
    drop.targetItemObject = drop.target->parent();
    drop.T = inventory::stackOf(drop.targetItemObject);
    if (!drop.T) {
        drop.T = std::make_shared<Item>();
    }
    dw::SceneObject* grand = drop.targetItemObject ? drop.targetItemObject->parent() : nullptr;
    drop.targetPanel = tagged(grand, "Slot") ? inventory::panelOfSlot(grand) : grand;
    drop.onItem = drop.targetItemObject && drop.targetItemObject->childCount() > 0 &&
                  drop.targetItemObject->child(0)->compareTag("ItemIcon");
    if (drop.D) {
        const Item& d = *drop.D;
        const Item& t = *drop.T;
        drop.sameName = d.itemName == t.itemName;
        drop.sameObject = drop.D == drop.T;
        const bool bothBelow = drop.sameName && d.itemValue < d.maxStack && t.itemValue < t.maxStack;
        const Inventory* main = inventory.get();
        drop.canStack = bothBelow && main && main->stackable;
        drop.sum = d.itemValue + t.itemValue;
        drop.fits = drop.sameName && drop.sum <= d.maxStack;
        drop.remainder = d.maxStack > 0 ? drop.sum % d.maxStack : 0;
    }

    if (!drop.D) {
        returnToOldSlot();
    } else if (drop.targetPanel && drop.targetPanel->getComponent<Hotbar>()) {
        dropOnHotbar(drop);
    } else if (isEquipment(drop.targetPanel)) {
        dropOnEquipment(drop);
    } else if (drop.targetPanel && drop.targetPanel->getComponent<CraftSystem>()) {
        dropOnCraftSystem(drop);
    } else {
        dropOnPlainPanel(drop);
    }
    refreshCounts(drop.targetPanel);
    refreshCounts(drop.oldPanel);
    finish();
}

void DragItem::dropOnPlainPanel(Drop& drop) {
    const dw::SceneObject* parent = drop.target->parent();
    const dw::SceneObject* grand = parent ? parent->parent() : nullptr;
    if (tagged(drop.target, "ResultSlot") || tagged(parent, "ResultSlot") || tagged(grand, "ResultSlot")) {
        returnToOldSlot();
        return;
    }
    if (!drop.onItem) {
        if (!tagged(drop.target, "Slot") && !tagged(drop.target, "ItemIcon")) {
            returnToOldSlot();
            return;
        }
        inventory::putInSlot(object(), *drop.target);
        moveBetweenBagAndStorage(drop);
        if (!isEquipment(drop.targetPanel) && isEquipment(drop.oldPanel)) {
            Inventory::UnEquipItem.raise(drop.D);
        }
        return;
    }
    switch (drop.row()) {
    case StackRow::Merge:
        drop.T->itemValue = drop.sum;
        inventory::removeItemObject(object());
        break;
    case StackRow::Overflow:
        drop.D->itemValue = drop.D->maxStack;
        drop.T->itemValue = drop.remainder;
        drop.swap();
        break;
    case StackRow::OntoItself:
        break;
    case StackRow::FullAgainstPartial:
        drop.T->itemValue = drop.T->maxStack;
        drop.D->itemValue = drop.remainder;
        drop.swap();
        break;
    case StackRow::DifferentItems:
        if (isEquipment(drop.oldPanel)) {
            if (drop.T->itemType != drop.D->itemType) {
                returnToOldSlot();
                return;
            }
            Inventory::UnEquipItem.raise(drop.D);
            Inventory::ItemEquip.raise(drop.T);
            drop.swap();
            destroyMirrorOf(drop.targetItemObject);
        } else {
            drop.swap();
        }
        break;
    case StackRow::NoRow:
        returnToOldSlot();
        return;
    }
    if (draggedItemBox && draggedItemBox->childCount() > 0 && drop.targetItemObject->parent() == draggedItemBox.get()) {
        returnToOldSlot();
    }
    if (Inventory* main = inventory.get()) {
        main->PlayerStorageUpdateList();
        hideItemButtons(main);
    }
    inventory::hideSplitAndDrop();
}

void DragItem::moveBetweenBagAndStorage(Drop& drop) {
    Inventory* receiving = inventory::gridOf(drop.targetPanel);
    Inventory* old = inventory::gridOf(drop.oldPanel);
    if (!receiving || !old) {
        return;
    }
    const std::string& to = drop.targetPanel->name();
    const std::string& from = drop.oldPanel->name();
    loadSaveLists();
    if (!inventStroage || !PlayerStroage) {
        return;
    }
    if (to == kStoragePanelName && from == kBagPanelName) {
        hideItemButtons(inventory.get());
        inventory = receiving;
        old->refillSaveList(*inventStroage);
        receiving->refillSaveList(*PlayerStroage);
        inventory::hideSplitAndDrop();
        SaveInventoryData();
        SaveStorageData();
    } else if (to == kBagPanelName && from == kStoragePanelName) {
        receiving->refillSaveList(*inventStroage);
        old->refillSaveList(*PlayerStroage);
        SaveInventoryData();
        SaveStorageData();
        inventory = receiving;
        hideItemButtons(receiving);
        inventory::hideSplitAndDrop();
    }
}

void DragItem::dropOnHotbar(Drop& drop) {
    if (!drop.onItem) {
        if (!tagged(drop.target, "Slot") && !tagged(drop.target, "ItemIcon")) {
            returnToOldSlot();
            return;
        }
        inventory::putInSlot(object(), *drop.target);
        if (!isEquipment(drop.targetPanel) && isEquipment(drop.oldPanel)) {
            Inventory::UnEquipItem.raise(drop.D);
        }
        inventory::createDuplication(object());
        return;
    }
    if (drop.canStack) {
        if (drop.fits && !drop.sameObject) {
            drop.T->itemValue = drop.sum;
            inventory::removeItemObject(object());
            if (mirrorOf(drop.targetItemObject)) {
                copyCountToMirror(drop.targetItemObject, drop.T);
                refreshCounts(drop.targetPanel);
            }
        } else if (!drop.fits && drop.remainder >= 1) {
            drop.D->itemValue = drop.D->maxStack;
            drop.T->itemValue = drop.remainder;
            drop.swap();
            inventory::createDuplication(object());
            if (dw::SceneObject* mirror = mirrorOf(drop.targetItemObject)) {
                if (auto* holder = mirror->getComponent<ItemOnObject>()) {
                    holder->item = drop.T;
                }
            }
            if (auto* split = drop.targetItemObject->getComponent<SplitItem>(); split && split->inv) {
                split->inv->stackableSettings();
            }
        }
        return;
    }
    if (drop.sameName && !drop.fits && drop.remainder >= 1) {
        drop.T->itemValue = drop.T->maxStack;
        drop.D->itemValue = drop.remainder;
        inventory::createDuplication(object());
        drop.swap();
        return;
    }
    if (isEquipment(drop.oldPanel)) {
        returnToOldSlot();
        return;
    }
    drop.swap();
    if (tagged(drop.oldPanel, "MainInventory")) {
        destroyMirrorOf(drop.targetItemObject);
    }
    inventory::createDuplication(object());
}

void DragItem::dropOnEquipment(Drop& drop) {
    const bool fromHotbar = drop.oldPanel && drop.oldPanel->getComponent<Hotbar>();
    auto giveBack = [&] {
        returnToOldSlot();
        if (fromHotbar) {
            inventory::createDuplication(object());
        }
    };
    if (drop.onItem) {
        if (drop.sameObject || drop.T->itemType != drop.D->itemType) {
            giveBack();
            return;
        }
        drop.swap();
        if (drop.targetPanel != drop.oldPanel) {
            if (drop.D->itemType == ItemType::Kit_Weapon) {
                Inventory::UnEquipItem.raise(drop.T);
                Inventory::ItemEquip.raise(drop.D);
            } else {
                Inventory::ItemEquip.raise(drop.D);
                if (drop.T->itemType != ItemType::Backpack) {
                    Inventory::UnEquipItem.raise(drop.T);
                }
            }
        }
        if (fromHotbar) {
            inventory::createDuplication(*drop.targetItemObject);
        }
        return;
    }
    // Only an equipment slot of the item's category takes it.
    const auto* equipment = drop.targetPanel->getComponent<EquipmentSystem>();
    const int position = drop.target->siblingIndex();
    const bool categoryFits = tagged(drop.target, "Slot") && position >= 0 &&
                              static_cast<std::size_t>(position) < equipment->itemTypeOfSlots.size() &&
                              equipment->itemTypeOfSlots[position] == drop.D->itemType;
    if (!categoryFits) {
        giveBack();
        return;
    }
    inventory::putInSlot(object(), *drop.target);
    if (drop.oldPanel != drop.targetPanel) {
        Inventory::ItemEquip.raise(drop.D);
    }
}

void DragItem::dropOnCraftSystem(Drop& drop) {
    auto* craft = drop.targetPanel->getComponent<CraftSystem>();
    if (!drop.onItem) {
        if (!tagged(drop.target, "Slot") && !tagged(drop.target, "ItemIcon")) {
            returnToOldSlot();
            return;
        }
        inventory::putInSlot(object(), *drop.target);
        if (!isEquipment(drop.targetPanel) && isEquipment(drop.oldPanel)) {
            Inventory::UnEquipItem.raise(drop.D);
        }
        return;
    }
    switch (drop.row()) {
    case StackRow::Merge:
        drop.T->itemValue = drop.sum;
        inventory::removeItemObject(object());
        craft->ListWithItem();
        copyCountToMirror(drop.targetItemObject, drop.T);
        break;
    case StackRow::Overflow:
        drop.D->itemValue = drop.D->maxStack;
        drop.T->itemValue = drop.remainder;
        drop.swap();
        craft->ListWithItem();
        break;
    case StackRow::OntoItself:
        break;
    case StackRow::FullAgainstPartial:
        drop.T->itemValue = drop.T->maxStack;
        drop.D->itemValue = drop.remainder;
        drop.swap();
        craft->ListWithItem();
        break;
    case StackRow::DifferentItems:
        if (isEquipment(drop.oldPanel)) {
            if (drop.T->itemType != drop.D->itemType) {
                returnToOldSlot();
                return;
            }
            drop.swap();
            Inventory::ItemEquip.raise(drop.T);
            Inventory::UnEquipItem.raise(drop.D);
        } else {
            drop.swap();
        }
        break;
    case StackRow::NoRow:
        returnToOldSlot();
        break;
    }
}
