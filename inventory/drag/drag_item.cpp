// Press and drag of an item object, and the throw into the world.
#include "inventory/drag/drag_item.h"

#include "inventory/crafting/craft_result_slot.h"
#include "inventory/drag/duplication.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/item_type.h"
#include "inventory/panel_children.h"
#include "inventory/panel_markers.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/layout_rect.h"

namespace {
// A thrown stack lands this far along the negative depth axis from the player.
constexpr float kThrowDistance = 2.0f;
} // namespace

void DragItem::onStart() { findParts(); }

const DragItem* DragItem::inFlight() {
    const DragItem* dragging = s_inFlight.get();
    if (!dragging || !dragging->draggedItemBox || dragging->object().parent() != dragging->draggedItemBox.get()) {
        return nullptr;
    }
    return dragging;
}

void DragItem::findParts() {
    if (!rectTransform) {
        rectTransform = object().getComponent<dw::LayoutRect>();
    }
    if (!canvasGroup) {
        auto* group = object().getComponent<dw::HitTestGroup>();
        canvasGroup = group ? group : &object().addComponent<dw::HitTestGroup>();
    }
    if (!draggedItemBox) {
        if (dw::SceneObject* layer = world().findWithTag("DraggingItem")) {
            draggedItemBox = layer;
            rectTransformSlot = layer->getComponent<dw::LayoutRect>();
        }
    }
    if (!inventory) {
        inventory = inventory::playerBag(world());
    }
}

dw::SceneObject* DragItem::createDuplication(dw::SceneObject& item) { return inventory::createDuplication(item); }

void DragItem::hideItemButtons(Inventory* panel) const {
    if (!panel) {
        return;
    }
    inventory::setChildShown(&panel->object(), inventory::kConsumeButtonChild, false);
    inventory::setChildShown(&panel->object(), inventory::kDeleteButtonChild, false);
}

void DragItem::onPointerPress(const dw::PointerEvent& data) {
    findParts();
    Inventory* main = inventory.get();
    const bool mainIsBag = main && main->object().compareTag("MainInventory");
    if (mainIsBag) {
        hideItemButtons(main);
    }
    inventory::playButtonSound();
    temp = inventory::stackOf(&object());
    // The bag's consume and delete buttons act on the bag's stacks: a stack pressed in the
    // storage box or the crafting grid does not bring them up.
    if (mainIsBag && temp && inventory::panelOfItem(object()) == &main->object()) {
        const bool consumable = itemTypeName(temp->itemType) == "Consumable";
        inventory::setChildShown(&main->object(), inventory::kConsumeButtonChild, consumable);
        inventory::setChildShown(&main->object(), inventory::kDeleteButtonChild, true);
        if (!persistence::SlotKeys::has("Tutorial2")) {
            if (inventory::InventoryHost* host = inventory::host()) {
                host->showTutorialArrows(false, true);
            }
        }
    }
    if (data.isPrimary()) {
        if (dw::LayoutRect* rect = rectTransform.get()) {
            pointerOffset = rect->screenToLocal(data.position);
        }
        oldSlot = object().parent();
    }
    updateInventoryList.raise();
}

void DragItem::onDrag(const dw::PointerEvent& data) {
    findParts();
    const dw::SceneObject* slot = object().parent();
    const bool isResult = slot && slot->getComponent<CraftResultSlot>();
    if (data.isPrimary() && !isResult) {
        if (dw::SceneObject* layer = draggedItemBox.get()) {
            object().setParent(layer);
            s_inFlight = this;
            if (dw::HitTestGroup* group = canvasGroup.get()) {
                group->setBlocksHits(false);
            }
            if (dw::LayoutRect* layerRect = rectTransformSlot.get()) {
                const glm::vec2 at = layerRect->screenToLocal(data.position) - pointerOffset;
                object().setLocalPosition(glm::vec3(at, 0.0f));
            }
        }
    }
    if (Inventory* main = inventory.get()) {
        main->updateItemList();
    }
}

void DragItem::dropIntoWorld(const std::shared_ptr<Item>& dragged, dw::SceneObject* oldPanel) {
    glm::vec3 at(0.0f);
    if (dw::SceneObject* player = inventory::findPlayer(world())) {
        at = player->position();
    }
    at.z -= kThrowDistance;
    // Nothing on the ground to show for it: the stack stays in its slot.
    if (!dragged || !inventory::placeOnGround(dragged, at)) {
        returnToOldSlot();
        return;
    }
    if (Inventory* main = inventory.get()) {
        main->updateItemList();
    }
    if (dragged && oldPanel && oldPanel->getComponent<EquipmentSystem>()) {
        Inventory::UnEquipItem.raise(dragged);
    }
    inventory::removeItemObject(object());
    if (Inventory* main = inventory.get()) {
        main->PlayerStorageUpdateList();
    }
}

void DragItem::returnToOldSlot() {
    dw::SceneObject* slot = oldSlot.get();
    if (!slot) {
        return;
    }
    // A slot takes one item object: should the old one have been filled meanwhile, the item goes
    // to another free slot of its panel, or to the ground, never on top of the other.
    const bool taken = slot->childCount() > 0 && slot->child(0) != &object();
    if (taken) {
        Inventory* panel = inventory::gridOf(inventory::panelOfSlot(slot));
        dw::SceneObject* other = nullptr;
        for (dw::SceneObject* candidate : panel ? panel->slots() : std::vector<dw::SceneObject*>{}) {
            if (candidate->childCount() == 0) {
                other = candidate;
                break;
            }
        }
        if (other) {
            slot = other;
        } else if (dw::SceneObject* player = inventory::findPlayer(world());
                   player && inventory::placeOnGround(inventory::stackOf(&object()), player->position())) {
            inventory::removeItemObject(object());
            return;
        }
    }
    inventory::putInSlot(object(), *slot);
}

void DragItem::finish() {
    if (s_inFlight.get() == this) {
        s_inFlight.reset();
    }
    // A drop that matched no rule must not leave the item in the dragging layer, where no grid
    // sees it and the next save would lose it.
    if (!object().isDestroyPending() && draggedItemBox && object().parent() == draggedItemBox.get()) {
        returnToOldSlot();
    }
    if (dw::HitTestGroup* group = canvasGroup.get()) {
        group->setBlocksHits(true);
    }
    if (Inventory* main = inventory.get()) {
        main->updateItemList();
        main->stackableSettings();
    }
}
