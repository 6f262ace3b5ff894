#pragma once

#include "inventory/item_database_list.h"
#include "inventory/item_type.h"
#include "inventory/panel_builder.h"

#include <memory>
#include <string>
#include <vector>

namespace dw {
class SceneObject;
class Text;
class World;
} // namespace dw

class Inventory;
class PlayerInventory;
class StorageInventory;
class Tooltip;

// The inventory part of the gameplay interface, built in one go: the bag, the hotbar, the
// equipment panel, the crafting grid with its result slot and arrows, the storage box panel,
// the tooltip, the dragging layer, and the consume, delete, split and drop buttons. Every item
// object the panels make carries the drag, use, split and tooltip handlers.
//
//   Canvas
//     "Panel - Inventory(Clone)"  the bag, tagged "MainInventory" (3 consume, 4 delete)
//     "Panel - Inventory Large"   the large backpack's bag, when asked for; made like the bag
//     "Panel - Storage"           the storage box panel
//     "Panel - Crafting"          3 x 3 grid; 3 the result slot, 4 and 5 the arrows
//     "Panel - Equipment"         2 x 4, one category per slot
//     "Hotbar"                    9 x 1, keys "1" to "9"
//     "Buttons_ICIPannel", "SplitItem_Button", "DropItem_Button", "StorageButton"
//     "Tooltip"                   tagged "Tooltip"
//     "DraggingItem(Clone)"       tagged "DraggingItem"; last, so a dragged item draws on top
namespace inventory {

struct HudSettings {
    // Given to every panel and the storage box; nullptr: they load "ItemDatabase".
    std::shared_ptr<ItemDataBaseList> itemDatabase;
    std::vector<ItemType> equipmentSlots = {ItemType::Head,  ItemType::Necklace, ItemType::Chest, ItemType::Ring,
                                            ItemType::Hands, ItemType::Trouser,  ItemType::Shoe,  ItemType::Backpack};
    // The bag's grid (normally 4 x 3, the size without a backpack).
    int bagWidth = 4;
    int bagHeight = 3;
    // The second bag panel, of the larger backpack: as wide as the bag and twice as high.
    bool largeBag = false;
    // The colours of every panel's buttons, titles and labels.
    PanelLook look;
};

struct InventoryHud {
    dw::SceneObject* canvas = nullptr;
    Inventory* bag = nullptr;
    Inventory* largeBag = nullptr;  // when asked for
    Inventory* storage = nullptr;
    Inventory* craft = nullptr;
    Inventory* equipment = nullptr;
    Inventory* hotbar = nullptr;
    dw::SceneObject* resultSlot = nullptr;
    dw::SceneObject* leftArrow = nullptr;
    dw::SceneObject* rightArrow = nullptr;
    Tooltip* tooltip = nullptr;
    dw::SceneObject* draggingLayer = nullptr;
    dw::SceneObject* consumeButton = nullptr;
    dw::SceneObject* deleteButton = nullptr;
    dw::SceneObject* splitButton = nullptr;      // "Split", with its "Plus" and "Min" children
    dw::SceneObject* splitPlusButton = nullptr;
    dw::SceneObject* splitMinButton = nullptr;
    dw::SceneObject* dropButton = nullptr;
    dw::SceneObject* buttonsPanel = nullptr;
    dw::SceneObject* storageButton = nullptr;
    dw::Text* splitTotalText = nullptr;
    dw::Text* splitAdditionText = nullptr;
};

// Builds the panels under canvas (a new "Canvas" when nullptr). The panels wake, and all but
// the hotbar hide themselves, when the enclosing construction scope closes.
InventoryHud buildInventoryHud(dw::World& world, dw::SceneObject* canvas = nullptr, const HudSettings& settings = {});

// The player's inventory owner, on the player object (tagged "Player" here), with the bag panels
// level 1 first.
PlayerInventory& addPlayerInventory(dw::SceneObject& player, const InventoryHud& hud);

// A storage box on a world object: the storage panel, the storage button (whose click toggles
// the box) and the item database.
StorageInventory& addStorageBox(dw::SceneObject& box, const InventoryHud& hud, const HudSettings& settings = {});

} // namespace inventory
