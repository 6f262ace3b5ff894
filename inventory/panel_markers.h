#pragma once

#include "inventory/item_type.h"
#include "platform/engine/component.h"

#include <cstdint>
#include <string>
#include <vector>

// Components that mark an Inventory panel as one of the special grids. A panel with none of them
// is a plain panel (the bag, the storage box panel). The quick-use keys, the equipment events and
// the crafting results are the player inventory's and the crafting grid's business; these
// declarations hold what the grid itself needs to tell the kinds apart.

// The quick-use bar; the only panel that stays on screen when the scene starts.
class Hotbar : public dw::Component {
public:
    std::vector<std::string> keyCodesForSlots = std::vector<std::string>(999);
    std::int32_t slotsInTotal = 0;

    // Sets slotsInTotal to the panel's width x height and returns it.
    std::int32_t getSlotsInTotal();
};

// The equipment panel: one item category per slot, in slot order.
class EquipmentSystem : public dw::Component {
public:
    std::int32_t slotsInTotal = 0;
    std::vector<ItemType> itemTypeOfSlots = std::vector<ItemType>(999);

    // Sets slotsInTotal to the panel's width x height.
    void getSlotsInTotal();
};

// The crafting grid.
class CraftSystem : public dw::Component {};
