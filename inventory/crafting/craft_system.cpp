/*
 * Matches the stacks in the crafting grid against the blueprints and moves items out of the grid.
 * ListWithItem rebuilds the lists of stacks and results from the slots on every update, and the
 * result slot and arrows read them by position. Consuming ingredients and returning items to the
 * bag both start with a fresh scan, so they work on what the slots hold now. The grid is the
 * Inventory on the same object.
 */
#include "inventory/crafting/craft_system.h"

#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <algorithm>

void CraftSystem::loadBlueprints() {
    // The load runs only while no database is set, so one assigned earlier is kept and a load that
    // gave nothing is tried again on the next call.
    if (!blueprintDatabase) {
        blueprintDatabase = world().resources().load<BlueprintDatabase>("BlueprintDatabase");
    }
}

void CraftSystem::onStart() { loadBlueprints(); }

void CraftSystem::onUpdate() { ListWithItem(); }

// The two item lists run in step: entry i of itemInCraftSystemObject is the object holding stack
// i. Clearing everything first means that a panel without a grid offers no results.
void CraftSystem::ListWithItem() {
    itemInCraftSystem.clear();
    itemInCraftSystemObject.clear();
    possibleItems.clear();
    possibletoCreate.clear();
    Inventory* grid = object().getComponent<Inventory>();
    if (!grid) {
        return;
    }
    for (dw::SceneObject* slot : grid->slots()) {
        if (ItemOnObject* holder = Inventory::itemIn(*slot); holder && holder->item) {
            itemInCraftSystem.push_back(holder->item);
            itemInCraftSystemObject.emplace_back(&holder->object());
        }
    }
    loadBlueprints();
    if (!blueprintDatabase) {
        return;
    }
    for (Blueprint& blueprint : blueprintDatabase->blueprints) {
        const std::size_t needed = std::min(blueprint.ingredients.size(), blueprint.amount.size());
        // A blueprint without ingredients would otherwise count as satisfied by an empty grid.
        if (needed == 0 || !blueprint.finalItem) {
            continue;
        }
        std::size_t satisfied = 0;
        for (std::size_t k = 0; k < needed; ++k) {
            // One stack must cover the whole amount, as counts are not added up. For 3 of item 38,
            // a stack of 5 will do, but two stacks of 2 will not.
            const bool present = std::any_of(itemInCraftSystem.begin(), itemInCraftSystem.end(), [&](const auto& stack) {
                return stack->itemID == blueprint.ingredients[k] && stack->itemValue >= blueprint.amount[k];
            });
            if (present) {
                ++satisfied;
            }
        }
        if (satisfied == needed) {
            // The shown result is the blueprint's own record, carrying the amount it makes.
            blueprint.finalItem->itemValue = blueprint.amountOfFinalItem;
            possibleItems.push_back(blueprint.finalItem);
            possibletoCreate.push_back(true);
        }
    }
}

void CraftSystem::deleteItems(const std::shared_ptr<Item>& item) {
    loadBlueprints();
    if (!blueprintDatabase || !item) {
        return;
    }
    ListWithItem();
    for (const Blueprint& blueprint : blueprintDatabase->blueprints) {
        // The record is compared by pointer, not by item id, so two blueprints making the same
        // kind of item stay apart. The caller has to pass the shared record from possibleItems; a
        // copy would consume nothing.
        if (blueprint.finalItem != item) {
            continue;
        }
        const std::size_t needed = std::min(blueprint.ingredients.size(), blueprint.amount.size());
        for (std::size_t k = 0; k < needed; ++k) {
            for (std::size_t i = 0; i < itemInCraftSystem.size(); ++i) {
                const std::shared_ptr<Item> stack = itemInCraftSystem[i];
                if (stack->itemID != blueprint.ingredients[k] || stack->itemValue < blueprint.amount[k]) {
                    continue;
                }
                // A stack used up exactly loses its object, while a larger one is lowered in
                // place: 5 with 3 needed leaves 2.
                if (stack->itemValue == blueprint.amount[k]) {
                    dw::SceneObject* itemObject = itemInCraftSystemObject[i].get();
                    if (itemObject) {
                        inventory::removeItemObject(*itemObject);
                    }
                } else {
                    stack->itemValue -= blueprint.amount[k];
                }
                // The grid has changed, so the lists are rebuilt, and the break is needed because
                // i was an index into the old ones. It also makes one stack pay for each
                // ingredient.
                ListWithItem();
                break;
            }
        }
    }
    if (Inventory* grid = object().getComponent<Inventory>()) {
        grid->updateItemList();
        grid->stackableSettings();
    }
}

void CraftSystem::backToInventory() {
    // The slots are the truth; the lists may be a frame old.
    ListWithItem();
    Inventory* bag = inventory::playerBag(world());
    dw::SceneObject* player = inventory::findPlayer(world());
    for (std::size_t i = 0; i < itemInCraftSystem.size(); ++i) {
        const std::shared_ptr<Item> stack = itemInCraftSystem[i];
        dw::SceneObject* itemObject = itemInCraftSystemObject[i].get();
        // Each stack comes back as it was, in a slot of its own; only a full bag merges it
        // into a stack with room, and what even that cannot take goes to the player's feet.
        bool back = false;
        // A stack above its limit, such as 7 where maxStack is 5, skips the slot of its own and
        // goes on to the merge.
        if (bag && stack->itemValue <= stack->maxStack) {
            if (dw::SceneObject* placed = bag->addItemToInventory(stack->itemID, stack->itemValue)) {
                const std::shared_ptr<Item> copy = inventory::stackOf(placed);
                // The stack counts as returned only if the placed object holds the full amount.
                // Otherwise that object is removed again, so the fallbacks below do not hand out
                // the same items twice.
                back = copy && copy->itemValue == stack->itemValue;
                if (!back) {
                    inventory::removeItemObject(*placed);
                }
            }
        }
        if (!back && bag) {
            back = bag->checkIfItemAllreadyExist(stack->itemID, stack->itemValue);
        }
        if (!back) {
            back = inventory::placeOnGround(stack, player ? player->position() : glm::vec3(0.0f)) != nullptr;
        }
        // The grid's object goes last, once the items have a new place, so a stack that found none
        // is kept.
        if (back && itemObject) {
            inventory::removeItemObject(*itemObject);
        }
    }
    itemInCraftSystem.clear();
    itemInCraftSystemObject.clear();
    if (Inventory* grid = object().getComponent<Inventory>()) {
        grid->updateItemList();
    }
    if (bag) {
        bag->updateItemList();
        bag->stackableSettings();
    }
}
