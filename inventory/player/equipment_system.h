#pragma once

#include "inventory/item_type.h"
#include "platform/engine/component.h"

#include <cstdint>
#include <vector>

// The equipment panel: one item category per slot, in slot order. When it wakes it becomes
// the equipment panel that item clicks equip into.
class EquipmentSystem : public dw::Component {
public:
    std::int32_t slotsInTotal = 0;
    std::vector<ItemType> itemTypeOfSlots = std::vector<ItemType>(999);

    // Sets slotsInTotal to the panel's width x height.
    void getSlotsInTotal();

protected:
    void onCreate() override;
};
