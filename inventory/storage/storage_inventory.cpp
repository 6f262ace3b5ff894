#include "inventory/storage/storage_inventory.h"

#include "gameplay/game_controller.h"
#include "inventory/actions/tooltip.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <glm/geometric.hpp>

void StorageInventory::setImportantVariables() {
    if (!itemDatabase) {
        itemDatabase = world().resources().load<ItemDataBaseList>("ItemDatabase");
    }
}

void StorageInventory::onStart() {
    if (!inputManagerDatabase) {
        inputManagerDatabase = world().resources().load<InputManager>("InputManager");
    }
    if (GameController* controller = GameController::_instance.get()) {
        player = controller->PlayerObj;
    }
    if (!player) {
        player = inventory::findPlayer(world());
    }
    inv = inventory::gridOf(inventory.get());
    storageItems.clear();
    if (Inventory* panel = inv.get()) {
        panel->ReturnStorageData();
        storageItems.insert(storageItems.end(), panel->LoadStorageList.begin(), panel->LoadStorageList.end());
    }
    if (dw::SceneObject* tagged = world().findWithTag("Tooltip")) {
        tooltip = tagged->getComponent<Tooltip>();
    }
}

bool StorageInventory::panelShown() const { return inventory && inventory->activeInHierarchy(); }

void StorageInventory::openstorage() {
    showStorage = !showStorage;
    // A second press during the wait cancels the opening.
    if (m_opening) {
        stopRoutine(m_opening);
        m_opening = 0;
    }
    m_opening = startRoutine(OpenInventoryWithTimer());
}

dw::Routine StorageInventory::OpenInventoryWithTimer() {
    if (showStorage) {
        startTimer = world().time().time;
        showTimer = true;
        co_await dw::wait::seconds(timeToOpenStorage);
        if (showStorage) {
            if (Inventory* panel = inv.get()) {
                panel->ItemsInInventory.clear();
            }
            if (dw::SceneObject* panel = inventory.get()) {
                panel->setActive(true);
            }
            if (GameController* controller = GameController::_instance.get()) {
                if (Inventory* bag = inventory::gridOf(controller->InventoryPannel.get())) {
                    bag->openInventory();
                }
            }
            addItemsToInventory();
            showTimer = false;
        }
        co_return;
    }
    // Only a panel that was filled has stacks to take back; the box keeps its list otherwise.
    if (panelShown()) {
        setListofStorage();
    }
    if (dw::SceneObject* panel = inventory.get()) {
        panel->setActive(false);
    }
    if (GameController* controller = GameController::_instance.get()) {
        if (Inventory* bag = inventory::gridOf(controller->InventoryPannel.get())) {
            bag->closeInventory();
        }
        for (dw::SceneObject* shown : {controller->Buttons_ICIPannel.get(), controller->SplitItem_Button.get(),
                                       controller->DropItem_Button.get()}) {
            if (shown) {
                shown->setActive(false);
            }
        }
    }
    if (Inventory* panel = inv.get()) {
        panel->deleteAllItems();
    }
    showTimer = false;
}

void StorageInventory::addItemsToInventory() {
    Inventory* panel = inv.get();
    if (!panel) {
        return;
    }
    storageflag = false;
    for (const auto& stack : storageItems) {
        panel->addItemToInventory(stack->itemID, stack->itemValue);
    }
    panel->stackableSettings();
    storageflag = true;
}

void StorageInventory::setListofStorage() {
    storageItems.clear();
    if (Inventory* panel = inv.get()) {
        storageItems = panel->getItemList();
    }
}

void StorageInventory::addItemToStorage(std::int32_t id, std::int32_t value) {
    setImportantVariables();
    std::shared_ptr<Item> stack = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    if (!stack) {
        return;
    }
    stack->itemValue = value;
    storageItems.push_back(stack);
    if (!Playerstorage) {
        Playerstorage = world().resources().load<ItemDataBaseList>("PlayerStorage");
    }
    if (Playerstorage) {
        Playerstorage->itemList = storageItems;
    }
    if (Inventory* panel = inv.get()) {
        panel->SaveStorageData();
    }
}

void StorageInventory::closeNow() {
    showStorage = false;
    if (m_opening) {
        stopRoutine(m_opening);
        m_opening = 0;
    }
    if (panelShown()) {
        setListofStorage();
        inventory->setActive(false);
    }
    if (Inventory* panel = inv.get()) {
        panel->deleteAllItems();
    }
    showTimer = false;
}

void StorageInventory::onUpdate() {
    dw::SceneObject* who = player.get();
    if (!who) {
        return;
    }
    const float distance = glm::distance(object().position(), who->position());
    dw::SceneObject* button = StorageButton.get();
    if (distance <= static_cast<float>(distanceToOpenStorage)) {
        if (button && !button->activeSelf()) {
            button->setActive(true);
        }
        return;
    }
    if (button && button->activeSelf()) {
        button->setActive(false);
    }
    if (showStorage) {
        closeNow();
    }
}
