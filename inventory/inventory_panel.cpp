// A grid's life on screen: set-up, opening and closing, the shared events, first-pickup help.
#include "inventory/inventory.h"

#include "inventory/crafting/craft_system.h"
#include "inventory/drag/item_objects.h"
#include "inventory/drag_item.h"
#include "inventory/inventory_host.h"
#include "inventory/panel_children.h"
#include "inventory/panel_markers.h"
#include "inventory/storage_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <array>
#include <utility>

namespace {
constexpr float kRebuildDelay = 0.5f;

void hideChild(dw::SceneObject& panel, std::size_t index) {
    if (panel.childCount() > index) {
        panel.child(index)->setActive(false);
    }
}
} // namespace

// Does its work only while the pointer is null, so each add can call it cheaply, and a load that
// gave nothing is tried again next time.
void Inventory::loadDatabase() {
    if (!itemDatabase) {
        itemDatabase = world().resources().load<ItemDataBaseList>("ItemDatabase");
    }
}

// Fills only panels not yet set. The first storage box that has an inventory provides the storage
// panel; without a host the bag panel stays null.
void Inventory::takePanelsFromController() {
    if (!StoragePannel) {
        for (StorageInventory* box : world().findComponents<StorageInventory>(true)) {
            if (box->inventory) {
                StoragePannel = box->inventory;
                break;
            }
        }
    }
    if (!InventoryPannel) {
        if (inventory::InventoryHost* host = inventory::host()) {
            InventoryPannel = host->bagPanel();
        }
    }
}

void Inventory::onCreate() {
    loadDatabase();
    takePanelsFromController();
    // The first match decides: an object with both a Hotbar and a CraftSystem is a hotbar. The tag
    // is looked at only when none of the three components is there, and a grid with no match keeps
    // the role it had.
    if (object().getComponent<Hotbar>()) {
        m_role = Role::Hotbar;
    } else if (object().getComponent<CraftSystem>()) {
        m_role = Role::CraftGrid;
    } else if (object().getComponent<EquipmentSystem>()) {
        m_role = Role::Equipment;
    } else if (object().compareTag("MainInventory")) {
        m_role = Role::Bag;
    }
    // Only the hotbar stays on screen; every other grid waits to be opened.
    if (m_role != Role::Hotbar) {
        object().setActive(false);
    }
    updateItemList();
    if (m_role == Role::Bag) {
        FetchDataBaseStroage();
        scheduleCall("FetchFromdata", kRebuildDelay, [this] { FetchFromdata(); });
    } else if (m_role == Role::Equipment) {
        // Set before the call is scheduled, so the equipment already counts as pending during the
        // delay.
        m_equipmentPending = true;
        scheduleCall("restoreSavedEquipment", kRebuildDelay, [this] { restoreSavedEquipment(); });
    }
    // Plain grids are not registered with the saved values.
    if (m_role != Role::Plain) {
        inventory::SavedValues::add(*this);
    }
    if (!inputManagerDatabase) {
        inputManagerDatabase = world().resources().load<InputManager>("InputManager");
    }
}

// Registration was by reference to this grid, so it has to end before the grid does.
void Inventory::onDestroy() { inventory::SavedValues::remove(*this); }

// Renumbers the stacks on each update, which deleteItem relies on. After the second of three is
// erased, the third still records 2 and gets 1 here.
void Inventory::onUpdate() {
    for (std::size_t i = 0; i < ItemsInInventory.size(); ++i) {
        ItemsInInventory[i]->indexItemInList = static_cast<std::int32_t>(i);
    }
}

void Inventory::openInventory() {
    // The panel is made active first, so listeners to InventoryOpen find it already open.
    object().setActive(true);
    InventoryOpen.raise();
}

void Inventory::closeInventory() {
    if (inventory::InventoryHost* host = inventory::host()) {
        host->hideInventoryButtons();
        // Whichever way a panel closes (its key, its button), the buttons of a stack selected
        // in it go too: they sit in the bag and would be left over the world.
        host->hideSplitAndDrop();
        if (dw::SceneObject* bagPanel = host->bagPanel()) {
            hideChild(*bagPanel, inventory::kConsumeButtonChild);
            hideChild(*bagPanel, inventory::kDeleteButtonChild);
        }
    }
    // Has to come before the check, which would otherwise find this panel still active and raise
    // no event.
    object().setActive(false);
    checkIfAllInventoryClosed();
}

// Raises AllInventoriesClosed unless a direct child of the canvas is active and has one of the
// four tags. The hotbar's own role is not looked at, so it holds the event back only if its object
// has such a tag.
void Inventory::checkIfAllInventoryClosed() {
    dw::SceneObject* canvas = world().findWithTag("Canvas");
    if (!canvas) {
        return;
    }
    static constexpr std::array<std::string_view, 4> kPanelTags = {"EquipmentSystem", "Panel", "MainInventory",
                                                                    "CraftSystem"};
    const auto children = canvas->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->activeSelf()) {
            for (std::string_view tag : kPanelTags) {
                if (children[i]->compareTag(tag)) {
                    return;
                }
            }
        }
        // Raised on reaching the last child, so an empty canvas raises nothing.
        if (i + 1 == children.size()) {
            AllInventoriesClosed.raise();
        }
    }
}

// This and the two methods below only raise an event; taking a unit or moving the stack is left to
// the listeners.
void Inventory::ConsumeItem(const std::shared_ptr<Item>& item) { ItemConsumed.raise(item); }

void Inventory::EquiptItem(const std::shared_ptr<Item>& item) { ItemEquip.raise(item); }

void Inventory::UnEquipItem1(const std::shared_ptr<Item>& item) { UnEquipItem.raise(item); }

// Acts on the stack held in DragItem::temp and does nothing while there is none.
void Inventory::ConsumeItemFunction() {
    if (DragItem::temp) {
        ConsumeItem(DragItem::temp);
    }
}

// Shows the help card of an item once. Names must match the table exactly, case included; other
// items get no card.
void Inventory::HandleHelpDlg(std::string_view itemhelp) {
    inventory::InventoryHost* host = inventory::host();
    // Leaving here sets no key, so an item added some other way does not use up its help.
    if (!host || !host->pickingUp()) {
        return;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kHelpKeys = {{
        {"Apple", "AppleHelp"},
        {"Coconut", "CoconutHelp"},
        {"Fiber", "FiberHelp"},
        {"Metal", "MetalHelp"},
        {"Stone", "StoneHelp"},
        {"Wood", "WoodHelp"},
    }};
    for (const auto& [name, key] : kHelpKeys) {
        if (name != itemhelp) {
            continue;
        }
        // Only the presence of the key is tested, not its value. After "Apple" has been shown,
        // "AppleHelp" exists and later apples show nothing.
        if (!persistence::SlotKeys::has(key)) {
            host->showItemHelp(name);
            persistence::SlotKeys::setString(key, "Done");
        }
        return;
    }
}
