/*
 * Carries out the use of an item object, whether from a click or from a hotbar key. Both entries
 * refresh the stack and the slot categories, then meet in use(), which tries an empty matching
 * equipment slot, then an occupied one, and consumes a unit only when neither took the item. The
 * equipment system, tooltip and main bag are static and so shared by all item objects, while
 * duplication links this object to its own mirror. Panels are rebuilt after item objects have
 * moved between them.
 */
#include "inventory/actions/consume_item.h"

#include "inventory/actions/tooltip.h"
#include "inventory/crafting/craft_result_slot.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/drag/duplication.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_children.h"
#include "inventory/panel_markers.h"
#include "inventory/player/player_inventory.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace {

void rebuild(dw::SceneObject* panel) {
    if (Inventory* grid = inventory::gridOf(panel)) {
        grid->updateItemList();
        grid->stackableSettings();
    }
}
} // namespace

void ConsumeItem::onStart() {
    takeStack();
    // The reference is static, so the search runs only until one item object has found the
    // tooltip.
    if (!tooltip) {
        if (dw::SceneObject* found = world().findWithTag("Tooltip")) {
            tooltip = found->getComponent<Tooltip>();
        }
    }
    if (!mainInventory) {
        if (Inventory* bag = inventory::playerBag(world())) {
            mainInventory = &bag->object();
        }
    }
}

// A missing or empty holder leaves the stack already known in place.
void ConsumeItem::takeStack() {
    // The holder is the truth: drops and swaps hand item objects other records.
    if (auto* holder = object().getComponent<ItemOnObject>(); holder && holder->item) {
        item = holder->item;
    }
}

void ConsumeItem::hideTooltip() {
    if (Tooltip* shown = tooltip.get()) {
        shown->deactivateTooltip();
    }
}

dw::SceneObject* ConsumeItem::createDuplication(dw::SceneObject& itemObject) {
    return inventory::createDuplication(itemObject);
}

void ConsumeItem::onPointerPress(const dw::PointerEvent& data) {
    dw::SceneObject* panel = inventory::panelOfItem(object());
    // A piece already in the equipment panel stops here, so a click cannot equip it again or
    // consume it.
    if (panel && panel->getComponent<EquipmentSystem>()) {
        return;
    }
    if (EquipmentSystem* equipment = eS.get()) {
        itemTypeOfSlot = equipment->itemTypeOfSlots;
    }
    if (data.button != dw::PointerButton::Secondary) {
        return;
    }
    takeStack();
    if (!item) {
        return;
    }
    // Tested before use(), which would otherwise equip or eat the result without taking the
    // ingredients.
    if (object().parent() && object().parent()->getComponent<CraftResultSlot>()) {
        collectResult();
        return;
    }
    use();
}

void ConsumeItem::consumeIt() {
    takeStack();
    if (!item) {
        return;
    }
    // The tagged system is a fallback: the player's own character system, when set, replaces it
    // below. As eS is static, the choice also serves later clicks on other items.
    if (dw::SceneObject* tagged = world().findWithTag("EquipmentSystem")) {
        eS = tagged->getComponent<EquipmentSystem>();
    }
    if (dw::SceneObject* player = inventory::findPlayer(world())) {
        if (auto* owner = player->getComponent<PlayerInventory>(); owner && owner->characterSystem) {
            eS = owner->characterSystem->getComponent<EquipmentSystem>();
        }
    }
    if (EquipmentSystem* equipment = eS.get()) {
        itemTypeOfSlot = equipment->itemTypeOfSlots;
    }
    use();
}

void ConsumeItem::use() {
    // The order matters: a worn piece is swapped out only when no matching slot is empty.
    if (equipIntoEmptySlot() || equipOverOccupiedSlot()) {
        return;
    }
    consumeOne();
}

bool ConsumeItem::equipIntoEmptySlot() {
    EquipmentSystem* equipment = eS.get();
    Inventory* equipmentGrid = equipment ? inventory::gridOf(&equipment->object()) : nullptr;
    if (!equipmentGrid) {
        return false;
    }
    const auto slots = equipmentGrid->slots();
    // The smallest of three sizes ends the loop: with slotsInTotal 8, 6 slot objects and 7
    // categories, slots 0 to 5 are tried.
    for (std::int32_t i = 0; i < equipment->slotsInTotal && static_cast<std::size_t>(i) < slots.size() &&
                             static_cast<std::size_t>(i) < itemTypeOfSlot.size();
         ++i) {
        if (itemTypeOfSlot[i] != item->itemType || slots[i]->childCount() != 0) {
            continue;
        }
        // The piece is moved, and its hotbar mirror gone, before anyone hears of it: a backpack
        // resizes the bag when put on, and must not be among the stacks that resize drops.
        dw::SceneObject* itemPanel = inventory::panelOfItem(object());
        dropMirror();
        inventory::putInSlot(object(), *slots[i]);
        rebuild(&equipment->object());
        rebuild(itemPanel);
        Inventory::ItemEquip.raise(item);
        return true;
    }
    return false;
}

bool ConsumeItem::equipOverOccupiedSlot() {
    EquipmentSystem* equipment = eS.get();
    Inventory* equipmentGrid = equipment ? inventory::gridOf(&equipment->object()) : nullptr;
    if (!equipmentGrid) {
        return false;
    }
    const auto slots = equipmentGrid->slots();
    for (std::int32_t i = 0; i < equipment->slotsInTotal && static_cast<std::size_t>(i) < slots.size() &&
                             static_cast<std::size_t>(i) < itemTypeOfSlot.size();
         ++i) {
        if (itemTypeOfSlot[i] != item->itemType || slots[i]->childCount() == 0) {
            continue;
        }
        dw::SceneObject* oldObject = slots[i]->child(0);
        const std::shared_ptr<Item> oldItem = inventory::stackOf(oldObject);
        // The two trade places first, and the events follow in their order: a backpack put on
        // resizes the bag, which must find the pieces where they now are.
        dw::SceneObject* mySlot = object().parent();
        dw::SceneObject* itemPanel = inventory::panelOfItem(object());
        // The piece put on leaves its mirror first: that makes room for the one taken off.
        dropMirror();
        if (mySlot) {
            inventory::putInSlot(*oldObject, *mySlot);
        }
        // The mirror just dropped belonged to the piece put on, so a piece that lands in the
        // hotbar needs one of its own.
        if (itemPanel && itemPanel->getComponent<Hotbar>()) {
            inventory::createDuplication(*oldObject);
        }
        inventory::putInSlot(object(), *slots[i]);
        // A weapon swap announces the removal first, other types the equip first, so listeners
        // cannot count on one order for both.
        if (item->itemType == ItemType::Kit_Weapon) {
            Inventory::UnEquipItem.raise(oldItem);
            Inventory::ItemEquip.raise(item);
        } else {
            Inventory::ItemEquip.raise(item);
            // A backpack is only ever replaced by another, whose own equip sets the bag size.
            if (item->itemType != ItemType::Backpack) {
                Inventory::UnEquipItem.raise(oldItem);
            }
        }
        rebuild(&equipment->object());
        rebuild(itemPanel);
        return true;
    }
    return false;
}

void ConsumeItem::dropMirror() {
    // The mirror is read before the link is cut, since its object still has to be removed. Its
    // panel is likewise looked up while the mirror lies in it.
    dw::SceneObject* mirror = duplication.get();
    inventory::unlinkMirror(object());
    if (mirror) {
        dw::SceneObject* mirrorPanel = inventory::panelOfItem(*mirror);
        inventory::removeItemObject(*mirror);
        rebuild(mirrorPanel);
    }
}

void ConsumeItem::consumeOne() {
    // Ammo and grenades leave before the food rules are asked, so neither a click nor a hotbar key
    // uses them up here.
    if (item->itemType == ItemType::Kit_Ammo || item->itemType == ItemType::Kit_Grenade) {
        return;
    }
    // A unit is used by the same food rules as the consume button: a key or a click that ate an
    // apple without feeding would have thrown it away.
    if (inventory::InventoryHost* scene = inventory::host(); scene && !scene->eat(*item)) {
        return;
    }
    dw::SceneObject* itemPanel = inventory::panelOfItem(object());
    Inventory* grid = inventory::gridOf(itemPanel);
    dw::SceneObject* mirror = duplication.get();
    const std::shared_ptr<Item> mirrorStack = inventory::stackOf(mirror);
    // Raised before the count drops: for a stack of 3, listeners still see 3.
    Inventory::ItemConsumed.raise(item);
    item->itemValue -= 1;
    // The mirror may hold this very stack or one of its own. A shared stack must not be lowered
    // twice: 5 would become 3 instead of 4.
    if (mirror && mirrorStack && mirrorStack != item) {
        mirrorStack->itemValue -= 1;
    }
    if (mirror) {
        dw::SceneObject* mirrorPanel = inventory::panelOfItem(*mirror);
        // A used-up mirror is taken out of its grid's list and then removed as an object; one with
        // units left only has its grid refreshed.
        if (mirrorStack && mirrorStack->itemValue < 1) {
            hideTooltip();
            if (Inventory* mirrorGrid = inventory::gridOf(mirrorPanel)) {
                mirrorGrid->deleteItemFromInventory(mirrorStack);
            }
            inventory::removeItemObject(*mirror);
        } else if (Inventory* mirrorGrid = inventory::gridOf(mirrorPanel)) {
            mirrorGrid->stackableSettings();
        }
    }
    if (item->itemValue > 0) {
        if (grid) {
            grid->stackableSettings();
        }
        return;
    }
    hideTooltip();
    if (grid) {
        grid->deleteItemFromInventory(item);
    }
    // This removes the object that carries this component, so it stays the last step.
    inventory::removeItemObject(object());
}

void ConsumeItem::collectResult() {
    Inventory* bag = inventory::playerBag(world());
    auto* resultSlot = object().parent()->getComponent<CraftResultSlot>();
    CraftSystem* craft = resultSlot ? resultSlot->craftSystem.get() : nullptr;
    // Both are needed before anything changes: without the bag the result has nowhere to go, and
    // without the craft system the ingredients cannot be taken.
    if (!bag || !craft) {
        return;
    }
    // True means the bag has dealt with the whole amount, so addItemToInventory must not add it a
    // second time.
    if (!bag->checkIfItemAllreadyExist(item->itemID, item->itemValue)) {
        // A result the bag cannot take stays a possible result: the ingredients are kept.
        if (!bag->addItemToInventory(item->itemID, item->itemValue)) {
            dw::log::info("no room in '{}' for {} x{}; the ingredients stay in the grid", bag->object().name(),
                          item->itemName, item->itemValue);
            return;
        }
    }
    bag->stackableSettings();
    craft->deleteItems(item);
    dw::SceneObject& craftPanel = craft->object();
    if (craftPanel.childCount() > inventory::kResultSlotChild) {
        if (auto* selector = craftPanel.child(inventory::kResultSlotChild)->getComponent<CraftResultSlot>()) {
            selector->temp = 0;
        }
    }
    hideTooltip();
    bag->updateItemList();
}
