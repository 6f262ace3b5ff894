// The release of a dragged item: what the drop means, by the panel it lands on.
#include "inventory/drag/drag_item.h"

#include "inventory/actions/consume_item.h"
#include "inventory/actions/split_item.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/drag/duplication.h"
#include "inventory/drag/item_objects.h"
#include "inventory/drag/stack_rules.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_markers.h"
#include "inventory/storage/storage_inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/hit_test_group.h"

namespace {

bool isEquipment(const dw::SceneObject* panel) { return panel && panel->getComponent<EquipmentSystem>(); }

bool tagged(const dw::SceneObject* object, std::string_view tag) { return object && object->compareTag(tag); }

// Whether a panel is a storage box's (the box or a chest).
bool isStoragePanel(const dw::SceneObject* panel) {
    if (!panel) {
        return false;
    }
    // Boxes are searched whether shown or hidden, and matched by the panel they point at.
    for (StorageInventory* box : panel->world().findComponents<StorageInventory>(true)) {
        if (box->inventory.get() == panel) {
            return true;
        }
    }
    return false;
}

// Works from either half of a pair, since the link is kept in both the hotbar view and the bag
// mirror. An object without ConsumeItem or without a partner gives nullptr.
dw::SceneObject* mirrorOf(const dw::SceneObject* itemObject) {
    const auto* consume = itemObject ? itemObject->getComponent<ConsumeItem>() : nullptr;
    return consume ? consume->duplication.get() : nullptr;
}

void refreshCounts(const dw::SceneObject* panel) {
    if (Inventory* grid = inventory::gridOf(panel)) {
        grid->stackableSettings();
    }
}

void destroyMirrorOf(dw::SceneObject* itemObject) {
    if (!itemObject) {
        return;
    }
    // The partner is read first, because unlinkMirror clears the links on both sides and it could
    // not be found afterwards.
    dw::SceneObject* mirror = mirrorOf(itemObject);
    inventory::unlinkMirror(*itemObject);
    if (mirror) {
        // The panel is looked up while the mirror still has its parents. Once removed, it hangs
        // nowhere and its grid could not be told to rebuild its list.
        dw::SceneObject* panel = inventory::panelOfItem(*mirror);
        inventory::removeItemObject(*mirror);
        if (Inventory* grid = inventory::gridOf(panel)) {
            grid->updateItemList();
        }
    }
}

} // namespace

// What one release works on, filled once by onDragEnd and handed to the panel handlers. D and T
// are the dragged and the target stack records. The raw pointers are meant for this one call only.
// T is never null by the time a handler runs, but is an empty Item when the target carries no
// stack, so handlers test onItem and not T.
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
    inventory::StackDrop stacks;

    // The dragged object into the target item object's slot and that object into the old slot.
    void swap() const {
        // Both slots must be known before anything moves; with one missing, neither object is
        // touched.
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
    // Lets the item catch the pointer again, so it can be pressed in the slot it ends up in.
    if (dw::HitTestGroup* group = canvasGroup.get()) {
        group->setBlocksHits(true);
    }
    Drop drop;
    drop.D = inventory::stackOf(&object());
    drop.dragged = &object();
    // The object hangs in the dragging layer by now, so its origin comes from the slot remembered
    // at the press and not from its parent.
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
        // Retargets to the icon, two levels below the slot (slot, item object, icon). From there
        // the target's parent is the item object, just as when the icon itself was hit.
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
    // The grandparent means different things. From an icon the way up is item object, then slot,
    // and the panel is two levels above that slot. From an empty slot it is slot container, then
    // panel, so the grandparent already is the panel.
    drop.targetPanel = tagged(grand, "Slot") ? inventory::panelOfSlot(grand) : grand;
    drop.onItem = drop.targetItemObject && drop.targetItemObject->childCount() > 0 &&
                  drop.targetItemObject->child(0)->compareTag("ItemIcon");
    // The rule is settled before any object moves or any amount changes. D == T compares records,
    // not objects, so a bag mirror dropped on its own hotbar view counts as the same stack.
    if (drop.D) {
        const Inventory* main = inventory.get();
        drop.stacks = inventory::resolveStackDrop({drop.D->itemName, drop.D->itemValue, drop.D->maxStack},
                                                  {drop.T->itemName, drop.T->itemValue, drop.T->maxStack},
                                                  drop.D == drop.T, main && main->stackable);
    }

    // The panel's kind picks the handler. A target with no panel at all falls through to
    // dropOnPlainPanel, which sends back what it cannot place.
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
    // Runs for refused drops too. A panel that is null or has no Inventory is skipped.
    refreshCounts(drop.targetPanel);
    refreshCounts(drop.oldPanel);
    finish();
}

// Merge and the two splitting rules are carried out in full here. OntoItself and DifferentItems
// change nothing and still return true, so a caller that cares must handle them itself. On false
// the item is already back in its old slot.
bool DragItem::applyStackRules(Drop& drop) {
    using inventory::StackRule;
    switch (drop.stacks.rule) {
    case StackRule::Merge:
        drop.T->itemValue = drop.stacks.target;
        // The object is destroyed only at the end of the frame, so onDragEnd can still refresh the
        // counts and call finish() on this handler.
        inventory::removeItemObject(object());
        return true;
    case StackRule::Overflow:
    case StackRule::FullAgainstPartial:
        // The amounts are written to the records, which travel with their objects: after the swap
        // the target slot shows stacks.dragged and the old slot shows stacks.target.
        drop.D->itemValue = drop.stacks.dragged;
        drop.T->itemValue = drop.stacks.target;
        drop.swap();
        return true;
    case StackRule::OntoItself:
    case StackRule::DifferentItems:
        return true;
    case StackRule::Refused:
        returnToOldSlot();
        return false;
    }
    return false;
}

void DragItem::dropOnPlainPanel(Drop& drop) {
    const dw::SceneObject* parent = drop.target->parent();
    const dw::SceneObject* grand = parent ? parent->parent() : nullptr;
    // Covers a hit on the result slot itself, on the item object in it and on that item's icon.
    // Nothing can be put there by hand.
    if (tagged(drop.target, "ResultSlot") || tagged(parent, "ResultSlot") || tagged(grand, "ResultSlot")) {
        returnToOldSlot();
        return;
    }
    if (!drop.onItem) {
        // A hit on the panel's background or header is no place for an item.
        if (!tagged(drop.target, "Slot") && !tagged(drop.target, "ItemIcon")) {
            returnToOldSlot();
            return;
        }
        inventory::putInSlot(object(), *drop.target);
        moveBetweenBagAndStorage(drop);
        // Raised once the item lies in its new slot, so listeners find it out of the equipment.
        if (!isEquipment(drop.targetPanel) && isEquipment(drop.oldPanel)) {
            Inventory::UnEquipItem.raise(drop.D);
        }
        return;
    }
    if (drop.stacks.rule == inventory::StackRule::DifferentItems) {
        if (isEquipment(drop.oldPanel)) {
            // The swap would put T into the equipment slot that D came from, so both must be of
            // one type.
            if (drop.T->itemType != drop.D->itemType) {
                returnToOldSlot();
                return;
            }
            // The two trade places before the events: a backpack put on resizes the bag, which
            // must not find it still there.
            drop.swap();
            // T now lies in the equipment and no longer in the bag, so a hotbar view of it must
            // not stay.
            destroyMirrorOf(drop.targetItemObject);
            Inventory::UnEquipItem.raise(drop.D);
            Inventory::ItemEquip.raise(drop.T);
        } else {
            drop.swap();
        }
    } else if (!applyStackRules(drop)) {
        return;
    }
    // A target item object still in draggedItemBox was put in no slot by the steps above, so the
    // item goes back to where it was pressed.
    if (draggedItemBox && draggedItemBox->childCount() > 0 && drop.targetItemObject->parent() == draggedItemBox.get()) {
        returnToOldSlot();
    }
    if (Inventory* main = inventory.get()) {
        main->PlayerStorageUpdateList();
        hideItemButtons(main);
    }
    inventory::hideSplitAndDrop();
}

// Acts only on moves between the bag in use and a storage box, in either direction. Other moves,
// such as from box to box, leave inventory as it was.
void DragItem::moveBetweenBagAndStorage(Drop& drop) {
    Inventory* receiving = inventory::gridOf(drop.targetPanel);
    Inventory* old = inventory::gridOf(drop.oldPanel);
    if (!receiving || !old || receiving == old) {
        return;
    }
    const Inventory* bag = inventory::playerBag(world());
    const bool toStorage = isStoragePanel(drop.targetPanel) && old == bag;
    const bool fromStorage = receiving == bag && isStoragePanel(drop.oldPanel);
    if (!toStorage && !fromStorage) {
        return;
    }
    // Both panels' values follow at the frame end, in one commit.
    hideItemButtons(inventory.get());
    inventory = receiving;
    if (fromStorage) {
        hideItemButtons(receiving);
    }
    inventory::hideSplitAndDrop();
}

void DragItem::dropOnHotbar(Drop& drop) {
    const bool fromHotbar = drop.oldPanel && drop.oldPanel->getComponent<Hotbar>();
    const Inventory* bag = inventory::playerBag(world());
    const bool fromBag = bag && drop.oldPanel == &bag->object();
    if (!drop.onItem) {
        if (!tagged(drop.target, "Slot") && !tagged(drop.target, "ItemIcon")) {
            returnToOldSlot();
            return;
        }
        // The hotbar only shows what the bag holds: with no room there for the mirror, a stack
        // from elsewhere stays where it was.
        if (!fromHotbar && !fromBag && bag && !bag->hasEmptySlot()) {
            returnToOldSlot();
            if (inventory::InventoryHost* host = inventory::host()) {
                host->inventoryFull();
            }
            return;
        }
        inventory::putInSlot(object(), *drop.target);
        if (!isEquipment(drop.targetPanel) && isEquipment(drop.oldPanel)) {
            Inventory::UnEquipItem.raise(drop.D);
        }
        // Needs the item in its hotbar slot first. A bag item that already had a view elsewhere on
        // the hotbar loses that view here and gets a new mirror.
        inventory::createDuplication(object());
        return;
    }
    using inventory::StackRule;
    switch (drop.stacks.rule) {
    // If the dragged object was half of a pair, its partner is left for settleMirrors to remove at
    // the frame end.
    case StackRule::Merge:
        // The target's mirror carries the same record, so it shows the sum too.
        applyStackRules(drop);
        return;
    case StackRule::Overflow:
        applyStackRules(drop);
        inventory::createDuplication(object());
        if (auto* split = drop.targetItemObject->getComponent<SplitItem>(); split && split->inv) {
            split->inv->stackableSettings();
        }
        return;
    case StackRule::FullAgainstPartial:
        drop.T->itemValue = drop.stacks.target;
        drop.D->itemValue = drop.stacks.dragged;
        inventory::createDuplication(object());
        drop.swap();
        return;
    // For example, a bag mirror dropped on its own hotbar view: the stock is already shown here,
    // so nothing moves.
    case StackRule::OntoItself:
    case StackRule::Refused:
        returnToOldSlot();
        return;
    case StackRule::DifferentItems:
        break;
    }
    if (isEquipment(drop.oldPanel)) {
        returnToOldSlot();
        return;
    }
    drop.swap();
    // The target left the hotbar with its stock, so its mirror in the bag goes.
    if (!fromHotbar) {
        destroyMirrorOf(drop.targetItemObject);
    }
    inventory::createDuplication(object());
}

void DragItem::dropOnEquipment(Drop& drop) {
    const bool fromHotbar = drop.oldPanel && drop.oldPanel->getComponent<Hotbar>();
    // Back on the hotbar the item needs its mirror: one still in the bag is kept, a missing one is
    // made if there is room.
    auto giveBack = [&] {
        returnToOldSlot();
        if (fromHotbar) {
            inventory::createDuplication(object());
        }
    };
    if (drop.onItem) {
        if (drop.D == drop.T || drop.T->itemType != drop.D->itemType) {
            giveBack();
            return;
        }
        drop.swap();
        // A piece that came from the bag needs no step here; its hotbar view, if any, goes in
        // settleMirrors at the frame end.
        if (fromHotbar) {
            // The piece put on left the hotbar: its mirror goes, and makes room for the one taken off.
            destroyMirrorOf(drop.dragged);
        }
        // A swap inside the equipment panel changes nothing that is worn, so it raises no event.
        if (drop.targetPanel != drop.oldPanel) {
            // The order depends on the type. For Kit_Weapon the old piece comes off before the new
            // one goes on; for the others the new one goes on first. A backpack dropped on a worn
            // backpack raises ItemEquip alone.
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
        // The piece taken off now sits in the hotbar slot the other one came from, so it needs a
        // mirror of its own.
        if (fromHotbar) {
            inventory::createDuplication(*drop.targetItemObject);
        }
        return;
    }
    // Only an equipment slot of the item's category takes it.
    const auto* equipment = drop.targetPanel->getComponent<EquipmentSystem>();
    // The slot's place among its siblings is the index into itemTypeOfSlots. With six entries, the
    // slot at index 2 takes only the type in entry 2, and a slot at index 6 takes nothing. The
    // range is tested before the entry is read.
    const int position = drop.target->siblingIndex();
    const bool categoryFits = tagged(drop.target, "Slot") && position >= 0 &&
                              static_cast<std::size_t>(position) < equipment->itemTypeOfSlots.size() &&
                              equipment->itemTypeOfSlots[position] == drop.D->itemType;
    if (!categoryFits) {
        giveBack();
        return;
    }
    inventory::putInSlot(object(), *drop.target);
    if (fromHotbar) {
        destroyMirrorOf(drop.dragged);
    }
    // Moving a piece between two slots of the same equipment panel does not equip it again.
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
    if (drop.stacks.rule != inventory::StackRule::DifferentItems) {
        // OntoItself succeeds without changing an amount, so the recipe list needs no update.
        if (applyStackRules(drop) && drop.stacks.rule != inventory::StackRule::OntoItself) {
            craft->ListWithItem();
        }
        return;
    }
    if (isEquipment(drop.oldPanel)) {
        // T would land in the equipment slot, so the types must agree, as in dropOnPlainPanel.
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
}
