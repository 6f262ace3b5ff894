/*
 * Holds the stacks of one storage box, which live in one of two places, with m_panelFilled telling
 * which. Until the panel is filled, storageItems is the list; afterwards the panel's grid is, with
 * m_notShown for what it has no slot for. onStart loads the list and registers the box,
 * openstorage starts a routine that opens or closes, and addItemsToInventory and setListofStorage
 * move the stacks across. SavedValues asks collectSavedStacks for the current side when it writes,
 * so no method here saves by itself.
 */
#include "inventory/storage/storage_inventory.h"

#include "inventory/actions/tooltip.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/saved_stacks.h"
#include "platform/engine/log.h"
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
    if (!player) {
        player = inventory::findPlayer(world());
    }
    inv = inventory::gridOf(inventory.get());
    storageItems.clear();
    setImportantVariables();
    if (!itemDatabase) {
        // Without the database nothing saved can be told apart from damage: the value stays.
        dw::log::error("storage box '{}': no item database; its saved stacks are left as they are", object().name());
    } else {
        // The three calls keep this order: setWritten records the loaded stacks as already stored
        // and clears any force mark, and forceWrite acts only on a key that setWritten has
        // recorded.
        bool intact = true;
        storageItems = SavedStacks::load(saveKey, itemDatabase.get(), &intact);
        if (Inventory* panel = inv.get()) {
            panel->LoadStorageList = storageItems;
        }
        inventory::SavedValues::setWritten(saveKey, storageItems);
        if (!intact) {
            inventory::SavedValues::forceWrite(saveKey);
        }
        // Until this is set, savedKey returns an empty name, and SavedValues skips such a
        // container.
        m_loaded = true;
        inventory::SavedValues::add(*this);
    }
    if (dw::SceneObject* tagged = world().findWithTag("Tooltip")) {
        tooltip = tagged->getComponent<Tooltip>();
    }
}

// Removal writes changed keys first, so collectSavedStacks can still be called on this box here. A
// box that was never added is ignored.
void StorageInventory::onDestroy() { inventory::SavedValues::remove(*this); }

std::string_view StorageInventory::savedKey() const { return m_loaded ? std::string_view(saveKey) : std::string_view(); }

void StorageInventory::collectSavedStacks(std::vector<std::shared_ptr<Item>>& out) const {
    const Inventory* panel = inv.get();
    // If the panel object is gone while marked filled, this falls back to storageItems, which
    // addItemsToInventory leaves untouched.
    if (m_panelFilled && panel) {
        panel->collectSavedStacks(out);
        out.insert(out.end(), m_notShown.begin(), m_notShown.end());
        return;
    }
    out.insert(out.end(), storageItems.begin(), storageItems.end());
}

bool StorageInventory::panelShown() const { return inventory && inventory->activeInHierarchy(); }

void StorageInventory::openstorage() {
    // A press during the wait turns true back to false, so the routine started below takes the
    // closing branch.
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
        // The flag is read again because it may have changed during the wait.
        if (showStorage) {
            if (Inventory* panel = inv.get()) {
                panel->ItemsInInventory.clear();
            }
            if (dw::SceneObject* panel = inventory.get()) {
                panel->setActive(true);
            }
            if (Inventory* bag = inventory::playerBag(world())) {
                bag->openInventory();
            }
            addItemsToInventory();
            showTimer = false;
        }
        co_return;
    }
    // Only a panel that was filled has stacks to take back (shown or closed by its own close
    // button); the box keeps its list otherwise.
    setListofStorage();
    if (dw::SceneObject* panel = inventory.get()) {
        panel->setActive(false);
    }
    if (Inventory* bag = inventory::playerBag(world())) {
        bag->closeInventory();
    }
    if (inventory::InventoryHost* host = inventory::host()) {
        host->hideInventoryButtons();
        host->hideSplitAndDrop();
    }
    if (Inventory* panel = inv.get()) {
        // Comes after setListofStorage, which has to read the grid before it is emptied.
        panel->deleteAllItems();
    }
    showTimer = false;
}

void StorageInventory::addItemsToInventory() {
    Inventory* panel = inv.get();
    if (!panel) {
        return;
    }
    if (m_panelFilled) {
        // Filled already: the panel's stacks are the box's, and must not be shown twice.
        setListofStorage();
        panel->deleteAllItems();
    }
    // The flag is shared by all boxes, so it is set back as soon as the refill ends.
    storageflag = false;
    m_notShown.clear();
    for (const auto& stack : storageItems) {
        // A stack the panel refuses stays with the box. With 30 stacks and 25 accepted, the other
        // 5 wait in m_notShown and follow the panel's stacks when saved or taken back.
        if (!panel->addItemToInventory(stack->itemID, stack->itemValue)) {
            m_notShown.push_back(stack);
        }
    }
    panel->stackableSettings();
    storageflag = true;
    m_panelFilled = true;
}

void StorageInventory::setListofStorage() {
    // Makes a repeated call harmless: without it, a second one would replace the list with the
    // contents of a panel already emptied.
    if (!m_panelFilled) {
        return;
    }
    storageItems.clear();
    if (Inventory* panel = inv.get()) {
        storageItems = panel->getItemList();
    }
    // Stacks without a slot go last. If the panel still lists 2 and 1 was not shown, the box ends
    // up with 3.
    storageItems.insert(storageItems.end(), m_notShown.begin(), m_notShown.end());
    m_notShown.clear();
    m_panelFilled = false;
}

void StorageInventory::addItemToStorage(std::int32_t id, std::int32_t value) {
    setImportantVariables();
    std::shared_ptr<Item> stack = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    if (!stack) {
        return;
    }
    stack->itemValue = value;
    // While the panel is filled, storageItems is replaced at the next take-back, so the new stack
    // goes to m_notShown, where it is saved and later merged.
    if (m_panelFilled) {
        m_notShown.push_back(stack);
    } else {
        storageItems.push_back(stack);
    }
}

// Closes at once, without a routine and without touching the bag or the host's buttons. Stopping
// the pending routine first keeps it from filling the panel later.
void StorageInventory::closeNow() {
    showStorage = false;
    if (m_opening) {
        stopRoutine(m_opening);
        m_opening = 0;
    }
    setListofStorage();
    if (panelShown()) {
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
    // The limit is inclusive: with a setting of 5, a distance of 5.0 still shows the button, while
    // 5.1 hides it and closes the box.
    if (distance <= static_cast<float>(distanceToOpenStorage)) {
        if (button && !button->activeSelf()) {
            button->setActive(true);
        }
        return;
    }
    if (button && button->activeSelf()) {
        button->setActive(false);
    }
    // Also true during the opening wait, so walking away cancels an opening.
    if (showStorage) {
        closeNow();
    }
}
