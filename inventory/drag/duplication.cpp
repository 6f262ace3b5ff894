#include "inventory/drag/duplication.h"

#include "inventory/actions/consume_item.h"
#include "inventory/drag/drag_item.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_markers.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace inventory {
namespace {

bool inFlight(const dw::SceneObject& itemObject) {
    const DragItem* dragging = DragItem::inFlight();
    return dragging && &dragging->object() == &itemObject;
}

// The live object at the other end of a link, or nullptr.
dw::SceneObject* linked(const ConsumeItem& link) {
    dw::SceneObject* other = link.duplication.get();
    return other && !other->isDestroyPending() ? other : nullptr;
}

bool lies(const dw::SceneObject& itemObject, const Inventory* panel) {
    return panel && panelOfItem(itemObject) == &panel->object();
}

void unlink(dw::SceneObject& itemObject) {
    if (auto* link = itemObject.getComponent<ConsumeItem>()) {
        link->duplication = nullptr;
        link->mirrored = false;
    }
}

void refresh(Inventory* grid) {
    if (grid) {
        grid->updateItemList();
        grid->stackableSettings();
    }
}

// The half of a pair whose stock is elsewhere now leaves its panel.
void dropHalf(dw::SceneObject& itemObject) {
    unlink(itemObject);
    Inventory* grid = gridOf(panelOfItem(itemObject));
    removeItemObject(itemObject);
    refresh(grid);
}

} // namespace

dw::SceneObject* createDuplication(dw::SceneObject& itemObject) {
    auto* link = itemObject.getComponent<ConsumeItem>();
    const std::shared_ptr<Item> stack = stackOf(&itemObject);
    Inventory* bag = playerBag(itemObject.world());
    if (!link || !stack || !bag) {
        return nullptr;
    }
    if (dw::SceneObject* mirror = linked(*link); mirror && mirror != &itemObject) {
        if (lies(*mirror, bag)) {
            if (auto* holder = mirror->getComponent<ItemOnObject>()) {
                holder->item = stack;
            }
            bag->stackableSettings();
            return mirror;
        }
        // This item object came out of the bag onto the hotbar: the view it had there is not
        // wanted any more, and the bag gets a new mirror below.
        if (Inventory* where = gridOf(panelOfItem(*mirror)); where && where->object().getComponent<Hotbar>()) {
            dropHalf(*mirror);
        } else {
            unlink(*mirror);
        }
    }
    link->duplication = nullptr;
    link->mirrored = false;
    dw::SceneObject* mirror = bag->addItemToInventory(stack->itemID, stack->itemValue);
    if (!mirror) {
        dw::log::info("no free slot in '{}' to mirror {} x{}; it is kept in the hotbar and saved with the bag",
                      bag->object().name(), stack->itemName, stack->itemValue);
        return nullptr;
    }
    if (auto* holder = mirror->getComponent<ItemOnObject>()) {
        holder->item = stack;
    }
    bag->updateItemList();
    bag->stackableSettings();
    link->duplication = mirror;
    link->mirrored = true;
    if (auto* other = mirror->getComponent<ConsumeItem>()) {
        other->duplication = &itemObject;
        other->mirrored = true;
        other->item = stack;
    }
    return mirror;
}

bool hasBeenMirrored(const dw::SceneObject& itemObject) {
    const auto* link = itemObject.getComponent<ConsumeItem>();
    return link && link->mirrored;
}

bool isUnmirrored(const dw::SceneObject& hotbarItem, const Inventory* bag) {
    const auto* link = hotbarItem.getComponent<ConsumeItem>();
    const dw::SceneObject* mirror = link && link->mirrored ? linked(*link) : nullptr;
    return !mirror || !(lies(*mirror, bag) || inFlight(*mirror));
}

void settleMirrors(Inventory& hotbar, Inventory* bag) {
    for (dw::SceneObject* slot : hotbar.slots()) {
        ItemOnObject* holder = Inventory::itemIn(*slot);
        if (!holder || inFlight(holder->object())) {
            continue;
        }
        dw::SceneObject& view = holder->object();
        auto* link = view.getComponent<ConsumeItem>();
        if (!link || !link->mirrored) {
            continue;
        }
        dw::SceneObject* mirror = linked(*link);
        if (mirror && inFlight(*mirror)) {
            continue;
        }
        if (mirror && lies(*mirror, bag)) {
            if (auto* shown = mirror->getComponent<ItemOnObject>(); shown && shown->item != holder->item) {
                shown->item = holder->item;
            }
            continue;
        }
        if (mirror && lies(*mirror, &hotbar)) {
            // Both halves on the hotbar, nothing in the bag: one view goes, the other is mirrored
            // again.
            dropHalf(*mirror);
            createDuplication(view);
        } else if (mirror) {
            // The bag's half went into another panel and took the stock with it.
            unlink(*mirror);
            dropHalf(view);
        } else {
            // The bag's half was merged into another stack, deleted, dropped or used up.
            dropHalf(view);
        }
    }
    if (!bag) {
        return;
    }
    for (dw::SceneObject* slot : bag->slots()) {
        ItemOnObject* holder = Inventory::itemIn(*slot);
        if (!holder || inFlight(holder->object())) {
            continue;
        }
        dw::SceneObject& mirror = holder->object();
        auto* link = mirror.getComponent<ConsumeItem>();
        if (!link || !link->mirrored) {
            continue;
        }
        dw::SceneObject* view = linked(*link);
        if (view && (lies(*view, &hotbar) || inFlight(*view))) {
            continue;
        }
        if (view) {
            // The hotbar's half went into another panel (this bag included) with the stock.
            unlink(*view);
        }
        // Or it was thrown into the world, merged into another stack, deleted or used up.
        dropHalf(mirror);
    }
}

} // namespace inventory
