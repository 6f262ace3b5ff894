#pragma once

#include "inventory/input_manager.h"
#include "inventory/item.h"
#include "inventory/item_database_list.h"
#include "inventory/saved_values.h"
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
// Saving: the bag in use, the crafting grid (whose stacks are the bag's, lent) and the equipment
// panel are saved containers (saved_values.h); their values are written at the frame end when
// their stacks changed, whatever changed them. The writers below only refresh the panel.
//
// Panel layout the code relies on: child 1 is the slot container whose children are the slots
// (tagged "Slot", named "1", "2", ... in grid order); a slot holds no child or exactly one item
// object (ItemOnObject; child 0 icon, child 1 count text, child 2 overlay). The main inventory
// panel also has its consume button at child 3 and its delete button at child 4.
class Inventory : public dw::Component, public inventory::SavedContainer {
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

    std::vector<std::shared_ptr<Item>> LoadInventoryList;
    std::vector<std::shared_ptr<Item>> LoadStorageList;
    dw::Ref<dw::SceneObject> InventoryPannel;
    dw::Ref<dw::SceneObject> StoragePannel;
    bool isFetch = false;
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
    // Whether some slot holds no item object (and is not waiting for one being dragged).
    bool hasEmptySlot() const { return firstEmptySlot() != nullptr; }
    // Whether a slot holds no item object and no dragged item is to come back to it.
    static bool isFree(const dw::SceneObject& slot);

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
    // Refreshes the counts. The saved value is written at the frame end, and the mission goals
    // hear of the change then too.
    void updateDataBaseStroage();
    // The saved values follow the panels at every frame end; these only refresh the shown ones.
    void PlayerStorageUpdateList();
    void SaveInventoryData();
    void SaveStorageData();
    // Empties the panel and marks it for its rebuild from the saved value.
    void FetchDataBaseStroage();
    // The rebuild, once: only the bag in use reads the saved value (the other bag panel holds
    // nothing and writes nothing). The saved equipment is put on first, so a backpack has sized
    // the bag before its stacks come back. Stacks the bag cannot hold go to the crafting grid's
    // free slots (what a save taken with the grid open held), and the rest to recovered/.
    void FetchFromdata();
    // Rebuilds now when the rebuild is still to come: what is added before it then merges into
    // the saved stacks instead of taking their slots.
    void ensureRebuilt();
    // This panel becomes the saved bag with the stacks it holds now (the bag upgrade hands the
    // small bag's stacks over); the panel it replaces stops saving.
    void takeOverSavedBag(Inventory* previous);
    // Whether this panel is the bag whose stacks are saved.
    bool holdsSavedBag() const { return m_savedBag; }
    // Puts the saved equipment on, once (the equipment panel only); each piece is announced as
    // equipped so the player's statistics and the bag size follow it.
    void restoreSavedEquipment();
    void ReturnInventoryData();
    void ReturnStorageData();

    // --- Saved container ---
    std::string_view savedKey() const override;
    int savedOrder() const override;
    void collectSavedStacks(std::vector<std::shared_ptr<Item>>& out) const override;
    void settle() override;
    void announce() override;

    // First-pickup help card, once per resource and save slot.
    void HandleHelpDlg(std::string_view itemhelp);

    // --- Our own helpers ---
    dw::SceneObject* slotContainer() const;
    // The slots in grid order (children of the container tagged "Slot").
    std::vector<dw::SceneObject*> slots() const;
    // The holder of the item object in a slot, or nullptr for an empty slot.
    static ItemOnObject* itemIn(const dw::SceneObject& slot);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // InventoryPannel from the host and StoragePannel from the storage box, where not yet known.
    void takePanelsFromController();
    dw::SceneObject* firstEmptySlot(int ignoreSlot = -1) const;
    // A new item object in slot, carrying stack, with its icon shown.
    dw::SceneObject* placeStack(dw::SceneObject& slot, std::shared_ptr<Item> stack);
    // The count rule of the main add.
    static std::int32_t allowedCount(const Item& entry, std::int32_t value);
    void loadDatabase();
    // Whether this panel is the bag the scene plays with.
    bool isBagInUse() const;
    // Places the saved stacks in order; returns those that found no slot.
    std::vector<std::shared_ptr<Item>> placeSaved(const std::vector<std::shared_ptr<Item>>& saved);

    enum class Role : std::uint8_t { Plain, Bag, Hotbar, CraftGrid, Equipment };
    Role m_role = Role::Plain;
    // Until its rebuild the bag holds nothing of the saved value, so it must not write it.
    bool m_rebuildPending = false;
    bool m_savedBag = false;
    bool m_equipmentPending = false;
    bool m_equipmentRestored = false;
    // The bag's stacks the mission goals last looked at.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_announced;

    // The frame end looks at the saved panels' stacks every frame: the holder of each slot's item
    // object is remembered, so a frame in which nothing moved finds them without a type lookup.
    struct CachedHolder {
        const dw::SceneObject* itemObject = nullptr;
        dw::Ref<ItemOnObject> holder;
    };
    mutable std::vector<CachedHolder> m_holders;
    // The holder of the item object in slot, the index-th child of the slot container.
    ItemOnObject* holderAt(std::size_t index, const dw::SceneObject& slot) const;
};
