/*
 * Small components that keep the parts of an inventory panel in step with its data and handle its
 * header and close button. Some copy state every frame, such as a stack's amount into its label or
 * the grid's slot size into a cover. Others act on an event: a press and the drags after it move
 * the panel, and a press on the close button shuts it with all that hangs on it. They find their
 * partners by position in the object tree, so the order and depth of children matter.
 */
#include "inventory/drag/panel_companions.h"

#include "inventory/actions/consume_item.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/storage/storage_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

void ItemOnObject1::onUpdate() {
    if (!item) {
        return;
    }
    if (object().childCount() > 1) {
        if (auto* count = object().child(1)->getComponent<dw::Text>()) {
            count->setText(std::to_string(item->itemValue));
        }
    }
    // Handed over every frame, so ConsumeItem follows when the item object is given another stack.
    if (auto* use = object().getComponent<ConsumeItem>()) {
        use->item = item;
    }
}

void SlotCover::onUpdate() {
    const dw::SceneObject* at = &object();
    // Four levels up from a child of an item object: item object, slot, slot container, panel. A
    // shorter chain ends in null and the size is left alone.
    for (int level = 0; level < 4 && at; ++level) {
        at = at->parent();
    }
    const Inventory* panel = inventory::gridOf(at);
    auto* rect = object().getComponent<dw::LayoutRect>();
    if (panel && rect) {
        rect->setSize(glm::vec2(static_cast<float>(panel->slotSize)));
    }
}

void _SetSlotSize::onEnable() {
    // Runs kDelay after each enabling and not at once; the parent's size is read only then.
    scheduleCall("setSize", kDelay, [this] {
        auto* rect = object().getComponent<dw::LayoutRect>();
        const auto* parent = rect ? rect->parentRect() : nullptr;
        if (!parent) {
            return;
        }
        rect->setSize(parent->size() - glm::vec2(kInset));
        object().setLocalScale(glm::vec3(1.0f));
    });
}

void DragInventory::onPointerPress(const dw::PointerEvent& data) {
    const dw::SceneObject* panel = object().parent();
    const auto* rect = panel ? panel->getComponent<dw::LayoutRect>() : nullptr;
    const dw::Canvas* canvas = panel ? dw::Canvas::of(*panel) : nullptr;
    if (rect && canvas) {
        // Keeps the distance from the panel's position to the pointer, so the panel does not jump
        // when dragged. Pressed at x 120 with the panel at 100, the offset is 20; with the pointer
        // at 150 the panel goes to 130.
        m_pointerOffset = canvas->screenToCanvas(data.position) - rect->canvasPosition();
    }
}

void DragInventory::onDrag(const dw::PointerEvent& data) {
    dw::SceneObject* panel = object().parent();
    auto* rect = panel ? panel->getComponent<dw::LayoutRect>() : nullptr;
    const dw::Canvas* canvas = panel ? dw::Canvas::of(*panel) : nullptr;
    if (rect && canvas) {
        rect->setCanvasPosition(canvas->screenToCanvas(data.position) - m_pointerOffset);
    }
}

void CloseInventory::onPointerPress(const dw::PointerEvent& data) {
    if (!data.isPrimary()) {
        return;
    }
    // Which boxes are open is read before anything closes: the storage panel's own close button
    // hides that panel first.
    std::vector<StorageInventory*> openBoxes;
    for (StorageInventory* box : world().findComponents<StorageInventory>(true)) {
        if (box->inventory && box->inventory->activeInHierarchy()) {
            openBoxes.push_back(box);
        }
    }
    if (Inventory* panel = object().getComponentInParent<Inventory>()) {
        // The crafting grid gives its stacks back as its own close does.
        if (auto* craft = panel->object().getComponent<CraftSystem>()) {
            craft->backToInventory();
        }
        panel->closeInventory();
    }
    inventory::playButtonSound();
    if (inventory::InventoryHost* host = inventory::host()) {
        // The arrows are put away only as long as no "Tutorial2" key is stored.
        if (!persistence::SlotKeys::has("Tutorial2")) {
            host->showTutorialArrows(false, false);
        }
        host->hideInventoryButtons();
    }
    inventory::hideSplitAndDrop();
    // Last, from the list taken at the start, since a box's panel may be hidden by now.
    for (StorageInventory* box : openBoxes) {
        box->openstorage();
    }
}

void DesignForInventory::onStart() {
    const dw::SceneObject& panel = object();
    if (panel.childCount() > 0) {
        const dw::SceneObject* header = panel.child(0);
        inventoryTitle = header->getComponentInChildren<dw::Text>(true);
        if (header->childCount() > 0) {
            inventoryDesign = header->child(0)->getComponent<dw::Image>();
        }
    }
    const Inventory* grid = panel.getComponent<Inventory>();
    if (!grid) {
        return;
    }
    const auto slots = grid->slots();
    if (!slots.empty()) {
        // The first slot stands for the whole grid.
        slotDesign = slots.front()->getComponent<dw::Image>();
    }
    for (dw::SceneObject* slot : slots) {
        // The amount label is the second child of an item object, so the first filled slot
        // supplies it. In an empty grid itemNumber is not set.
        if (slot->childCount() > 0 && slot->child(0)->childCount() > 1) {
            itemNumber = slot->child(0)->child(1)->getComponent<dw::Text>();
            break;
        }
    }
}
