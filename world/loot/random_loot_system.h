#pragma once

#include "inventory/item_database_list.h"
#include "platform/engine/component.h"

#include <cstdint>
#include <limits>
#include <memory>

// Scatters single pickable items from the item database over the active terrain when the scene
// starts. The items become children of this object, placed in its local space, so the object
// belongs at the terrain's corner.
class RandomLootSystem : public dw::Component {
public:
    // Bounds the drawing: a database whose drawable entries have no world model would otherwise
    // never let it finish.
    static constexpr int kMaxDrawsPerItem = 1000;

    std::int32_t amountOfLoot = 10;
    // Ground below this height (local to the terrain: the sea floor) is no place for loot.
    float lowestGround = std::numeric_limits<float>::lowest();
    std::int32_t counter = 0;
    // Loaded from "ItemDatabase" at start when missing.
    static inline std::shared_ptr<ItemDataBaseList> inventoryItemList;

protected:
    void onStart() override;
};
