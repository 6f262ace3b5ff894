#pragma once

#include "inventory/item_database_list.h"
#include "platform/engine/component.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// Places storage chests filled with random stacks over the active terrain when the scene starts.
// The chests become children of this object, placed in its local space, so the object belongs at
// the terrain's corner. An entry is accepted with a chance that grows with its rarity (1 to 99).
class RandomChestLootSystem : public dw::Component {
public:
    // Bounds the drawing: a database whose drawable entries all have rarity 0 would otherwise
    // never fill a chest.
    static constexpr int kMaxDrawsPerStack = 1000;

    std::int32_t amountOfChest = 10;
    // Ground below this height (local to the terrain: the sea floor) is no place for a chest.
    float lowestGround = std::numeric_limits<float>::lowest();
    std::int32_t minItemInChest = 2;
    std::int32_t maxItemInChest = 10;
    // The chest; its root carries a StorageInventory.
    dw::ObjectTemplate storageBox;
    // When above 0, no drawn stack holds more than this many units (1 to largestStack, or to
    // maxStack - 1 when that is smaller); 0 keeps the 1 to maxStack - 1 of the rule.
    std::int32_t largestStack = 0;
    // The storage panel the chests open; the object tagged "Storage" when unset.
    dw::Ref<dw::SceneObject> storagePanel;
    // When set, chest n is saved under its own slot key keyPrefix + n ("Chest0"...): the first
    // visit of a slot draws its stacks and stores them there, later visits find what the player
    // left in it. Unset, the chests keep the template's key and their drawn stacks until they start.
    std::string keyPrefix;
    std::int32_t counter = 0;
    std::int32_t creatingItemsForChest = 0;
    std::int32_t randomItemNumber = 0;
    // Loaded from "ItemDatabase" at start when missing.
    static inline std::shared_ptr<ItemDataBaseList> inventoryItemList;

protected:
    void onStart() override;

private:
    // Draws n accepted entries; fewer when the draws run out.
    std::vector<std::shared_ptr<Item>> drawStacks(int n);
    void placeChest(const std::vector<std::shared_ptr<Item>>& drawn, const glm::vec3& local);
};
