#pragma once

#include "inventory/input_manager.h"
#include "inventory/item.h"
#include "inventory/item_database_list.h"
#include "inventory/saved_values.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dw {
class SceneObject;
}
class Inventory;
class Tooltip;

// The storage box on its world object (also the loot chests). Near the player it shows the
// storage button; a press opens, after timeToOpenStorage, its panel next to the bag, filled with
// the box's stacks. Pressing again, closing the bag or walking away closes it and takes the
// panel's stacks back into storageItems.
//
// The box is a saved container: its stacks (the panel's while it is filled, storageItems
// otherwise) are written under saveKey at the frame end whenever they changed.
class StorageInventory : public dw::Component, public inventory::SavedContainer {
public:
    // While false, a new stack in any grid does not run the main add's save hook: the box
    // clears it while it refills its own panel.
    static inline bool storageflag = true;
    // The base name of the slot key the box is saved under. Every box needs its own: a loot
    // chest given the storage box's key would write over the box's stacks.
    std::string saveKey = "DataStorage";

    dw::Ref<dw::SceneObject> StorageButton;
    // The storage panel (it carries an Inventory).
    dw::Ref<dw::SceneObject> inventory;
    std::vector<std::shared_ptr<Item>> storageItems;
    std::shared_ptr<ItemDataBaseList> itemDatabase;
    std::int32_t distanceToOpenStorage = 5;
    float timeToOpenStorage = 0.5f;
    float startTimer = 0.0f;
    bool showTimer = false;
    bool showStorage = false;
    dw::Ref<Inventory> inv;
    dw::Ref<dw::SceneObject> player;
    dw::Ref<Tooltip> tooltip;
    std::shared_ptr<InputManager> inputManagerDatabase;

    // The storage button: opens the box, or closes it when open (or opening).
    void openstorage();
    dw::Routine OpenInventoryWithTimer();
    // Fills the panel from storageItems; the refill writes no save.
    void addItemsToInventory();
    // storageItems becomes the stacks of the panel's occupied slots, in slot order.
    void setListofStorage();
    // Appends a stack of id with count value (saved at the frame end).
    void addItemToStorage(std::int32_t id, std::int32_t value);
    void setImportantVariables();

    // Saved container.
    std::string_view savedKey() const override;
    void collectSavedStacks(std::vector<std::shared_ptr<Item>>& out) const override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void closeNow();
    bool panelShown() const;
    dw::RoutineId m_opening = 0;
    bool m_loaded = false;
    // The panel holds the box's stacks (filled and not yet taken back).
    bool m_panelFilled = false;
    // Stacks the panel had no slot for when it was filled: still the box's.
    std::vector<std::shared_ptr<Item>> m_notShown;
};
