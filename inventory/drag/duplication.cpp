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

#include <algorithm>
#include <vector>

namespace inventory {
namespace {

struct Pair {
    dw::Ref<dw::SceneObject> view;    // in the hotbar
    dw::Ref<dw::SceneObject> mirror;  // in the bag
};

// Every live pair, of every world; a pair whose objects are gone is settled away.
std::vector<Pair>& pairs() {
    static std::vector<Pair> all;
    return all;
}

bool inFlight(const dw::SceneObject& itemObject) {
    const DragItem* dragging = DragItem::inFlight();
    return dragging && &dragging->object() == &itemObject;
}

dw::SceneObject* live(const dw::Ref<dw::SceneObject>& ref) {
    dw::SceneObject* object = ref.get();
    return object && !object->isDestroyPending() ? object : nullptr;
}

bool lies(const dw::SceneObject& itemObject, const Inventory* panel) {
    return panel && panelOfItem(itemObject) == &panel->object();
}

void clearLink(dw::SceneObject* itemObject) {
    if (auto* link = itemObject ? itemObject->getComponent<ConsumeItem>() : nullptr) {
        link->duplication = nullptr;
    }
}

void forget(const dw::SceneObject& itemObject) {
    std::erase_if(pairs(), [&](const Pair& pair) {
        return pair.view.get() == &itemObject || pair.mirror.get() == &itemObject;
    });
}

void refresh(Inventory* grid) {
    if (grid) {
        grid->updateItemList();
        grid->stackableSettings();
    }
}

// The half of a pair whose stock is elsewhere now leaves its panel.
void dropHalf(dw::SceneObject& itemObject) {
    clearLink(&itemObject);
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
    if (dw::SceneObject* partner = live(link->duplication); partner && partner != &itemObject) {
        if (lies(*partner, bag)) {
            if (auto* holder = partner->getComponent<ItemOnObject>()) {
                holder->item = stack;
            }
            bag->stackableSettings();
            return partner;
        }
        // This item object came out of the bag onto the hotbar: the view it had there is not
        // wanted any more, and the bag gets a new mirror below.
        forget(*partner);
        if (Inventory* where = gridOf(panelOfItem(*partner)); where && where->object().getComponent<Hotbar>()) {
            dropHalf(*partner);
        } else {
            clearLink(partner);
        }
    }
    forget(itemObject);
    link->duplication = nullptr;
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
    if (auto* other = mirror->getComponent<ConsumeItem>()) {
        other->duplication = &itemObject;
        other->item = stack;
    }
    pairs().push_back({&itemObject, mirror});
    return mirror;
}

void unlinkMirror(dw::SceneObject& itemObject) {
    if (auto* link = itemObject.getComponent<ConsumeItem>()) {
        clearLink(link->duplication.get());
        link->duplication = nullptr;
    }
    forget(itemObject);
}

bool isUnmirrored(const dw::SceneObject& hotbarItem, const Inventory* bag) {
    for (const Pair& pair : pairs()) {
        if (pair.view.get() != &hotbarItem) {
            continue;
        }
        const dw::SceneObject* mirror = live(pair.mirror);
        return !mirror || !(lies(*mirror, bag) || inFlight(*mirror));
    }
    return true;
}

void settleMirrors(Inventory& hotbar, Inventory* bag) {
    std::vector<Pair>& all = pairs();
    for (std::size_t i = 0; i < all.size();) {
        const Pair pair = all[i];
        dw::SceneObject* view = live(pair.view);
        dw::SceneObject* mirror = live(pair.mirror);
        if (!view && !mirror) {
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if ((view && &view->world() != &hotbar.world()) || (mirror && &mirror->world() != &hotbar.world()) ||
            (view && inFlight(*view)) || (mirror && inFlight(*mirror))) {
            ++i;
            continue;
        }
        const bool viewShown = view && lies(*view, &hotbar);
        const bool mirrorHeld = mirror && lies(*mirror, bag);
        if (viewShown && mirrorHeld) {
            // The same record in both, whatever a move handed either of them.
            if (auto* shown = mirror->getComponent<ItemOnObject>()) {
                if (const std::shared_ptr<Item> stack = stackOf(view); stack && shown->item != stack) {
                    shown->item = stack;
                }
            }
            ++i;
            continue;
        }
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
        if (viewShown && mirror && lies(*mirror, &hotbar)) {
            // Both halves on the hotbar, nothing in the bag: one view goes, the other is mirrored
            // again.
            dropHalf(*mirror);
            createDuplication(*view);
        } else if (viewShown) {
            // The bag's half went into another panel with the stock, or was merged into another
            // stack, deleted, dropped or used up: the view goes.
            clearLink(mirror);
            dropHalf(*view);
        } else if (mirrorHeld) {
            // The hotbar's half went into another panel (this bag included) with the stock, or
            // was thrown into the world, merged into another stack, deleted or used up.
            clearLink(view);
            dropHalf(*mirror);
        } else {
            // Both moved on: each carries the stock where it is now, once.
            clearLink(view);
            clearLink(mirror);
        }
    }
}

} // namespace inventory
