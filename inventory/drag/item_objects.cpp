#include "inventory/drag/item_objects.h"

#include "gameplay/game_controller.h"
#include "frontend/sound_manager.h"
#include "gameplay/pick_up_item.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/player/player_inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace inventory {

dw::SceneObject* panelOfSlot(const dw::SceneObject* slot) {
    if (!slot || !slot->parent()) {
        return nullptr;
    }
    return slot->parent()->parent();
}

dw::SceneObject* panelOfItem(const dw::SceneObject& itemObject) { return panelOfSlot(itemObject.parent()); }

Inventory* gridOf(const dw::SceneObject* panel) { return panel ? panel->getComponent<Inventory>() : nullptr; }

std::shared_ptr<Item> stackOf(const dw::SceneObject* itemObject) {
    const auto* holder = itemObject ? itemObject->getComponent<ItemOnObject>() : nullptr;
    return holder ? holder->item : nullptr;
}

dw::SceneObject* findPanelWithTag(const dw::World& world, std::string_view tag) {
    for (Inventory* grid : world.findComponents<Inventory>(true)) {
        if (grid->object().compareTag(tag) && !grid->object().isDestroyPending()) {
            return &grid->object();
        }
    }
    return nullptr;
}

dw::SceneObject* findPlayer(const dw::World& world) {
    if (GameController* controller = GameController::_instance.get()) {
        if (dw::SceneObject* player = controller->PlayerObj.get()) {
            return player;
        }
    }
    return world.findWithTag("Player");
}

Inventory* playerBag(const dw::World& world) {
    if (dw::SceneObject* player = findPlayer(world)) {
        if (auto* owner = player->getComponent<PlayerInventory>(); owner && owner->mainInventory) {
            return owner->mainInventory.get();
        }
    }
    if (GameController* controller = GameController::_instance.get()) {
        if (Inventory* bag = controller->_inventory.get()) {
            return bag;
        }
    }
    return gridOf(findPanelWithTag(world, "MainInventory"));
}

void setChildShown(const dw::SceneObject* object, std::size_t index, bool shown) {
    if (object && object->childCount() > index) {
        object->child(index)->setActive(shown);
    }
}

void hideSplitAndDrop() {
    GameController* controller = GameController::_instance.get();
    if (!controller) {
        return;
    }
    if (dw::SceneObject* split = controller->SplitItem_Button.get()) {
        split->setActive(false);
    }
    if (dw::SceneObject* drop = controller->DropItem_Button.get()) {
        drop->setActive(false);
    }
}

void playButtonSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) {
        sound->ButtonSound();
    }
}

void putInSlot(dw::SceneObject& itemObject, dw::SceneObject& slot) {
    itemObject.setParent(&slot);
    itemObject.setLocalPosition(glm::vec3(0.0f));
}

void removeItemObject(dw::SceneObject& itemObject) {
    itemObject.setActive(false);
    itemObject.setParent(nullptr);
    itemObject.world().destroy(itemObject);
}

dw::SceneObject& placeWorldPickup(dw::World& world, std::shared_ptr<Item> stack, const glm::vec3& position) {
    return PickUpItem::placeInWorld(world, std::move(stack), position).object();
}

} // namespace inventory
