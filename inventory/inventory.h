#pragma once

#include "inventory/input_manager.h"
#include "inventory/item.h"
#include "inventory/item_database_list.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dw {
class Image;
class SceneObject;
} // namespace dw

class ItemOnObject;

// One on-screen grid of slots: the bag, the hotbar, the equipment panel, the crafting grid and
// the storage box panel all use it. The slot objects are the truth; ItemsInInventory is a cache
// rebuilt from them.
//
// Panel layout the code relies on: child 1 is the slot container whose children are the slots
// (tagged "Slot", named "1", "2", ... in grid order); a slot holds no child or exactly one item
// object (ItemOnObject; child 0 icon, child 1 count text, child 2 overlay). The main inventory
// panel also has its consume button at child 3 and its delete button at child 4.
class Inventory : public dw::Component {
public:
    using ItemDelegate = dw::Event<std::shared_ptr<Item>>;
    using InventoryOpened = dw::Event<>;

    // Shared by every panel; the player's inventory owner listens to the first three.
    static inline ItemDelegate ItemConsumed;
    static inline ItemDelegate ItemEquip;
    static inline ItemDelegate UnEquipItem;
    static inline InventoryOpened InventoryOpen;
    static inline InventoryOpened AllInventoriesClosed;

    std::shared_ptr<ItemDataBaseList> itemDatabase;
    std::vector<std::shared_ptr<Item>> ItemsInInventory;

    std::int32_t width = 5;
    std::int32_t height = 5;
    bool stackable = true;
    std::int32_t slotSize = 50;
    std::int32_t iconSize = 100;
    std::int32_t paddingBetweenX = 5;
    std::int32_t paddingBetweenY = 5;
    std::int32_t paddingLeft = 10;
    std::int32_t paddingRight = 10;
    std::int32_t paddingBottom = 10;
    std::int32_t paddingTop = 35;
    std::int32_t positionNumberX = 0;
    std::int32_t positionNumberY = 0;
    bool mainInventory = false;

    std::shared_ptr<ItemDataBaseList> inventStroage;
    std::shared_ptr<ItemDataBaseList> PlayerStroage;
    std::vector<std::shared_ptr<Item>> LoadInventoryList;
    std::vector<std::shared_ptr<Item>> LoadStorageList;
    dw::Ref<dw::SceneObject> InventoryPannel;
    dw::Ref<dw::SceneObject> StoragePannel;
    bool isFetch = false;
    std::int32_t applecount = 0;
    std::int32_t coconutcount = 0;
    std::shared_ptr<InputManager> inputManagerDatabase;

    // What new slots and item objects are made from (see panel_builder.h).
    dw::ObjectTemplate slotTemplate;
    dw::ObjectTemplate itemTemplate;

    // --- Adding ---
    // The main add: a new stack in the first empty slot, with the count rule (an amount above
    // the item's maxStack becomes 1), the save hook and the help hook. The new item object, or
    // nullptr when no slot is empty or the database lacks the id.
    dw::SceneObject* addItemToInventory(std::int32_t id, std::int32_t value);
    // One new stack with the database entry's own count; no count rule, save or help hook.
    dw::SceneObject* addItemToInventory(std::int32_t id);
    // As the main add, skipping 0-based slot ignoreSlot; the stack is not given a list position.
    dw::SceneObject* addItemToInventory(std::int32_t ignoreSlot, std::int32_t itemID, std::int32_t itemValue);
    dw::SceneObject* addItemToInventoryStorage(std::int32_t itemID, std::int32_t value);
    // Puts every stack of ItemsInInventory into the first empty slots, in list order.
    void addAllItemsToInventory();
    // Merges value into the first stack of this id that can take all of it; true when merged.
    bool checkIfItemAllreadyExist(std::int32_t itemID, std::int32_t itemValue);
    // The same test, changing nothing.
    bool checkIfItem_Exist(std::int32_t itemID, std::int32_t itemValue);
    enum class AddOutcome { Merged, Placed, Full, UnknownItem };
    // The add every producer uses: merge (then refresh, mission checks and save), else, when every
    // slot holds a stack, nothing (Full: the caller shows the inventory-full notice), else a new
    // stack by the main add. An amount is never split across stacks.
    AddOutcome addWithMerge(std::int32_t itemID, std::int32_t amount);
    // Whether addWithMerge would place the amount.
    bool hasRoomFor(std::int32_t itemID, std::int32_t amount);

    // --- Reading ---
    void updateItemList();
    void OnUpdateItemList() { updateItemList(); }
    std::vector<std::shared_ptr<Item>> getItemList() const;
    // The item object holding this very record, or nullptr.
    dw::SceneObject* getItemObject(const std::shared_ptr<Item>& item) const;
    dw::SceneObject* getItemObjectByName(const Item& item) const;
    // 0-based slot number of this very record, or -1.
    int getPositionOfItem(const std::shared_ptr<Item>& item) const;

    // --- Removing (the saved form is left alone) ---
    void deleteItemFromInventory(const std::shared_ptr<Item>& item);
    void deleteItemFromInventoryWithObject(const std::shared_ptr<Item>& item);
    void deleteItem(const std::shared_ptr<Item>& item);
    void deleteAllItems();

    // --- Display and layout ---
    void stackableSettings();
    void stackableSettings(bool stackable, const glm::vec3& posi);
    void updateItemSize();
    void adjustInventorySize();
    // Makes the slot count width x height. Stacks of removed slots are placed again, whole, in the
    // free slots that remain; those that find none are returned, for the caller to put elsewhere
    // (nothing is dropped here).
    std::vector<std::shared_ptr<Item>> updateSlotAmount();
    std::vector<std::shared_ptr<Item>> updateSlotAmount(std::int32_t width, std::int32_t height);
    // Moves every item object to the front of the grid, keeping their order.
    void sortItems();
    // Hands slotSize, the spacing, the margins and width to the slot container's grid layout.
    void updateGridLayout();
    void updateSlotSize(std::int32_t slotSize);
    void updateIconSize(std::int32_t iconSize);
    void updatePadding(std::int32_t spacingBetweenX, std::int32_t spacingBetweenY);
    void changeInventoryPanelDesign(const dw::Image& image);

    // --- Opening, closing, events ---
    void openInventory();
    void closeInventory();
    void checkIfAllInventoryClosed();
    void ConsumeItem(const std::shared_ptr<Item>& item);
    void EquiptItem(const std::shared_ptr<Item>& item);
    void UnEquipItem1(const std::shared_ptr<Item>& item);
    void ConsumeItemFunction();

    // --- Saving (the saved form) ---
    // Refills the inventory save list from this panel, runs the mission goal checks, saves.
    void updateDataBaseStroage();
    void PlayerStorageUpdateList();
    void SaveInventoryData();
    void SaveStorageData();
    void FetchDataBaseStroage();
    void FetchFromdata();
    void ReturnInventoryData();
    void ReturnStorageData();

    // First-pickup help card, once per resource and save slot.
    void HandleHelpDlg(std::string_view itemhelp);

    // --- Our own helpers ---
    dw::SceneObject* slotContainer() const;
    // The slots in grid order (children of the container tagged "Slot").
    std::vector<dw::SceneObject*> slots() const;
    // The holder of the item object in a slot, or nullptr for an empty slot.
    static ItemOnObject* itemIn(const dw::SceneObject& slot);
    // Refills a save list with the stacks of this panel's occupied slots, in slot order.
    void refillSaveList(ItemDataBaseList& list) const;
    void loadSaveLists();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    // InventoryPannel and StoragePannel from the scene's controller, where not yet known.
    void takePanelsFromController();
    dw::SceneObject* firstEmptySlot(int ignoreSlot = -1) const;
    // A new item object in slot, carrying stack, with its icon shown.
    dw::SceneObject* placeStack(dw::SceneObject& slot, std::shared_ptr<Item> stack);
    // The count rule of the main add.
    static std::int32_t allowedCount(const Item& entry, std::int32_t value);
    void checkMissionGoals(const Item& stack);
    void loadDatabase();

    // Between the start of the bag and its rebuild from the saved value, a save would overwrite
    // that value with whatever was added meanwhile (the start-up apple) and the rebuild would
    // then read it back: the saved bag lost, the new stack doubled. Saves wait for the rebuild.
    bool m_rebuildPending = false;
    bool m_saveAfterRebuild = false;
};
