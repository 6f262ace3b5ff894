/*
 * Keeps one item object in the result slot and points it, on each update, at the possible result
 * selected by temp. The object is made once at start from the grid's item template. CraftSystem
 * rebuilds the list of results and the arrow buttons move temp, so this code only reads both.
 */
#include "inventory/crafting/craft_result_slot.h"

#include "inventory/crafting/craft_system.h"
#include "inventory/drag/drag_item.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_children.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

void CraftResultSlot::onStart() {
    dw::SceneObject* panel = object().parent();
    if (!craftSystem && panel) {
        craftSystem = panel->getComponent<CraftSystem>();
    }
    Inventory* grid = inventory::gridOf(panel);
    // Leaving here keeps m_resultObject empty, and onUpdate then does nothing.
    if (!grid || !grid->itemTemplate) {
        return;
    }
    dw::SceneObject& shown = world().instantiate(grid->itemTemplate, &object());
    shown.setLocalPosition(glm::vec3(0.0f));
    if (auto* drag = shown.getComponent<DragItem>()) {
        drag->setEnabled(false);
    }
    // The object stays hidden until an update finds a result at the selected position.
    shown.setActive(false);
    if (Inventory* bag = inventory::playerBag(world());
        bag && shown.childCount() > inventory::kCountChild) {
        shown.child(inventory::kCountChild)->setLocalPosition(
            glm::vec3(static_cast<float>(bag->positionNumberX), static_cast<float>(bag->positionNumberY), 0.0f));
    }
    m_resultObject = &shown;
}

void CraftResultSlot::onUpdate() {
    dw::SceneObject* shown = m_resultObject.get();
    CraftSystem* craft = craftSystem.get();
    if (!shown || !craft) {
        return;
    }
    const auto& possible = craft->possibleItems;
    // The list can shrink under the selection: with temp at 2 and one result left, the object is
    // hidden and temp stays as it is. The sign is tested before the cast, which would turn -1 into
    // a huge index.
    if (temp < 0 || static_cast<std::size_t>(temp) >= possible.size()) {
        shown->setActive(false);
        return;
    }
    auto* holder = shown->getComponent<ItemOnObject>();
    if (holder) {
        // The holder shares the blueprint's own record, the identity that CraftSystem::deleteItems
        // compares.
        holder->item = possible[static_cast<std::size_t>(temp)];
        holder->showStack();
    }
    if (shown->childCount() > inventory::kCountChild) {
        if (auto* count = shown->child(inventory::kCountChild)->getComponent<dw::Text>()) {
            count->setEnabled(holder && holder->item && holder->item->maxStack > 1);
        }
    }
    shown->setActive(true);
}
