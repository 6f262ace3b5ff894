// The look and size of a grid: count texts, cell sizes, the number of slots, compaction.
#include "inventory/inventory.h"

#include "inventory/item_on_object.h"
#include "inventory/panel_children.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <string>

namespace {

// An object without a LayoutRect is left as it is, so callers need not test for one.
void setSquare(dw::SceneObject& object, float side) {
    if (auto* rect = object.getComponent<dw::LayoutRect>()) {
        rect->setSize(glm::vec2(side));
    }
}
} // namespace

// Rewrites the count text on the item object of each occupied slot. The text is a copy of
// itemValue, not bound to it, so this has to run again after a count changes. An item object with
// too few children to hold the count is passed over.
void Inventory::stackableSettings() {
    for (dw::SceneObject* slot : slots()) {
        ItemOnObject* holder = itemIn(*slot);
        if (!holder || !holder->item || holder->object().childCount() <= inventory::kCountChild) {
            continue;
        }
        dw::SceneObject& countObject = *holder->object().child(inventory::kCountChild);
        auto* count = countObject.getComponent<dw::Text>();
        if (!count) {
            continue;
        }
        // The test is on the limit, not the amount: one unit of an item with maxStack 20 still
        // shows "1", while an item with maxStack 1 shows no number at all.
        if (holder->item->maxStack > 1) {
            count->setText(std::to_string(holder->item->itemValue));
            count->setEnabled(stackable);
            countObject.setLocalPosition(glm::vec3(static_cast<float>(positionNumberX),
                                                   static_cast<float>(positionNumberY), 0.0f));
        } else {
            count->setEnabled(false);
        }
    }
}

// The position is cut to whole units toward zero, so 12.9 becomes 12, and posi.z is ignored. The
// fields are set first because the call at the end reads them.
void Inventory::stackableSettings(bool stackableValue, const glm::vec3& posi) {
    stackable = stackableValue;
    positionNumberX = static_cast<std::int32_t>(posi.x);
    positionNumberY = static_cast<std::int32_t>(posi.y);
    stackableSettings();
}

// Sizes the item object and its overlay to the slot. The icon keeps its own size, which
// updateIconSize sets.
void Inventory::updateItemSize() {
    const auto side = static_cast<float>(slotSize);
    for (dw::SceneObject* slot : slots()) {
        if (ItemOnObject* holder = itemIn(*slot)) {
            setSquare(holder->object(), side);
            if (holder->object().childCount() > inventory::kOverlayChild) {
                setSquare(*holder->object().child(inventory::kOverlayChild), side);
            }
        }
    }
}

void Inventory::adjustInventorySize() {
    dw::SceneObject* container = slotContainer();
    auto* rect = container ? container->getComponent<dw::LayoutRect>() : nullptr;
    if (!rect) {
        return;
    }
    // There is one gap fewer than there are columns. With width 5, slotSize 50, paddingBetweenX 4
    // and 10 on either side: 250 + 16 + 20 = 286.
    const float w = static_cast<float>(width * slotSize + paddingBetweenX * (width - 1) + paddingLeft + paddingRight);
    rect->setSize(glm::vec2(w, 0.0f));
}

void Inventory::updateGridLayout() {
    dw::SceneObject* container = slotContainer();
    auto* grid = container ? container->getComponent<dw::GridLayout>() : nullptr;
    if (!grid) {
        return;
    }
    grid->setCellSize(glm::vec2(static_cast<float>(slotSize)));
    grid->setSpacing(glm::vec2(static_cast<float>(paddingBetweenX), static_cast<float>(paddingBetweenY)));
    grid->setPadding(dw::Padding{static_cast<float>(paddingLeft), static_cast<float>(paddingRight),
                                 static_cast<float>(paddingTop), static_cast<float>(paddingBottom)});
    // A width of 0 or less still gives the layout one column.
    grid->setConstraint(dw::GridLayout::Constraint::FixedColumnCount, std::max(1, width));
}

// Brings the number of slots to width times height, taking slots from the end or adding them
// there. The returned stacks are those that found no room; they are no longer in the grid, so the
// caller has to keep them or they are lost.
std::vector<std::shared_ptr<Item>> Inventory::updateSlotAmount() {
    std::vector<std::shared_ptr<Item>> unplaced;
    dw::SceneObject* container = slotContainer();
    if (!container) {
        dw::log::error("inventory '{}' has no slot container (child 1); its size was not changed", object().name());
        return unplaced;
    }
    // Each side is clamped on its own, before multiplying; otherwise -2 by -3 would ask for 6
    // slots.
    const std::size_t target = static_cast<std::size_t>(std::max(0, width) * std::max(0, height));
    std::vector<dw::SceneObject*> all = slots();

    std::vector<std::shared_ptr<Item>> removed;
    while (all.size() > target) {
        dw::SceneObject* last = all.back();
        all.pop_back();
        if (ItemOnObject* holder = itemIn(*last); holder && holder->item) {
            // The shared pointer kept here lets the stack outlive its item object, which goes with
            // the slot below.
            removed.push_back(holder->item);
            deleteItemFromInventory(holder->item);
        }
        // The slot has to be gone at once: firstEmptySlot and updateItemList read the container
        // again further down and would still find it. Going from 12 slots to 8 removes the twelfth
        // first and the ninth last.
        world().destroyImmediate(*last);
    }
    while (all.size() < target) {
        if (!slotTemplate) {
            dw::log::error("inventory '{}' has no slot template; it keeps {} slots instead of {}", object().name(),
                           all.size(), target);
            break;
        }
        // Later calls to slots() see only children tagged "Slot", so the template must carry that
        // tag to count as a slot.
        dw::SceneObject& slot = world().instantiate(slotTemplate, container);
        // Names count from 1: the slot added to a grid of 8 is called "9".
        slot.setName(std::to_string(all.size() + 1));
        all.push_back(&slot);
    }

    // A stack from a removed slot goes back whole, with its own count, into a slot that is still
    // free; what finds no room goes back to the caller instead of vanishing.
    for (auto& stack : removed) {
        dw::SceneObject* slot = firstEmptySlot();
        // placeStack gets its own copy of the pointer, so after a failed placement the stack is
        // still here to be handed back.
        if (slot && placeStack(*slot, stack)) {
            continue;
        }
        unplaced.push_back(std::move(stack));
    }
    // The list is rebuilt only after the stacks are placed again, which puts them back into it in
    // slot order. Sizes come last so that new slots and item objects get them too.
    updateItemList();
    stackableSettings();
    updateGridLayout();
    updateItemSize();
    return unplaced;
}

// The new size stays in width and height even when missing templates keep the grid from reaching
// it.
std::vector<std::shared_ptr<Item>> Inventory::updateSlotAmount(std::int32_t newWidth, std::int32_t newHeight) {
    width = newWidth;
    height = newHeight;
    return updateSlotAmount();
}

// Closes the gaps between items; nothing is compared or ordered by kind. With A, empty, B, empty,
// C and no drag, B moves to the second slot, the third becomes the next free one, and C moves
// there.
void Inventory::sortItems() {
    const auto all = slots();
    // Every slot before the next free one is taken (or waits for an item being dragged), and the
    // slot an item just left is free: the item objects keep their order.
    auto nextFree = [&](std::size_t from) {
        while (from < all.size() && !isFree(*all[from])) {
            ++from;
        }
        return from;
    };
    std::size_t free = nextFree(0);
    // Starting past the first free slot is enough, as nothing before it needs to move.
    for (std::size_t i = free + 1; i < all.size(); ++i) {
        if (all[i]->childCount() == 0) {
            continue;
        }
        dw::SceneObject* itemObject = all[i]->child(0);
        itemObject->setParent(all[free]);
        itemObject->setLocalPosition(glm::vec3(0.0f));
        free = nextFree(free + 1);
    }
}

// slotSize is stored first because the grid layout, the panel width and the item sizes are all
// worked out from it.
void Inventory::updateSlotSize(std::int32_t size) {
    slotSize = size;
    for (dw::SceneObject* slot : slots()) {
        setSquare(*slot, static_cast<float>(size));
    }
    updateGridLayout();
    adjustInventorySize();
    updateItemSize();
}

// The icon is the first child of the item object, and only that child is resized.
void Inventory::updateIconSize(std::int32_t size) {
    iconSize = size;
    for (dw::SceneObject* slot : slots()) {
        if (ItemOnObject* holder = itemIn(*slot); holder && holder->object().childCount() > 0) {
            setSquare(*holder->object().child(0), static_cast<float>(size));
        }
    }
}

// Gaps change the cell positions and the panel width but no item's size, so the item objects are
// left alone.
void Inventory::updatePadding(std::int32_t spacingBetweenX, std::int32_t spacingBetweenY) {
    paddingBetweenX = spacingBetweenX;
    paddingBetweenY = spacingBetweenY;
    updateGridLayout();
    adjustInventorySize();
}

// The background is the first child of the panel's first child. Only the five properties below are
// copied; without that child or its Image nothing changes.
void Inventory::changeInventoryPanelDesign(const dw::Image& image) {
    dw::SceneObject& panel = object();
    if (panel.childCount() == 0 || panel.child(0)->childCount() == 0) {
        return;
    }
    auto* background = panel.child(0)->child(0)->getComponent<dw::Image>();
    if (!background) {
        return;
    }
    background->setSprite(image.sprite());
    background->setColour(image.colour());
    background->setMaterial(image.material());
    background->setSliced(image.sliced());
    background->setFillCentre(image.fillCentre());
}
