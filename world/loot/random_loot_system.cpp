#include "world/loot/random_loot_system.h"

#include "gameplay/pick_up_item.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "world/loot/loot_ground.h"

#include <algorithm>

void RandomLootSystem::onStart() {
    if (!inventoryItemList) {
        inventoryItemList = world().resources().load<ItemDataBaseList>("ItemDatabase");
    }
    const int size = inventoryItemList ? static_cast<int>(inventoryItemList->itemList.size()) : 0;
    // The first and the last entries are never drawn, so a database needs three to give any.
    if (size < 3) {
        dw::log::error("RandomLootSystem '{}': the item database has {} entries, at least 3 are needed; no loot placed",
                       object().name(), size);
        return;
    }
    const world::loot::LootGround ground = world::loot::LootGround::active(world());
    if (ground.empty()) {
        dw::log::error("RandomLootSystem '{}': no active terrain to spread loot over; none placed", object().name());
        return;
    }
    dw::Random& random = world().random();
    long long drawsLeft = static_cast<long long>(kMaxDrawsPerItem) * std::max(amountOfLoot, 0);
    while (counter < amountOfLoot) {
        if (drawsLeft-- <= 0) {
            dw::log::error("RandomLootSystem '{}': no item with a world model found in {} draws; {} of {} placed",
                           object().name(), kMaxDrawsPerItem, counter, amountOfLoot);
            return;
        }
        ++counter;
        const int index = random.range(1, size - 1);
        const glm::vec2 spot = ground.drawSpot(random, lowestGround);
        const float x = spot.x;
        const float z = spot.y;
        const std::shared_ptr<Item>& entry = inventoryItemList->itemList[static_cast<std::size_t>(index)];
        if (!entry || entry->itemModel.empty()) {
            --counter;
            continue;
        }
        // The entry itself: a pickup hands out its id and count, never the record.
        // On the ground rather than at the terrain's base height, where hills would bury it.
        const glm::vec3 local(x, ground.heightAt(x, z), z);
        const glm::vec3 placed = glm::vec3(object().localToWorld() * glm::vec4(local, 1.0f));
        PickUpItem& pickup = PickUpItem::placeInWorld(world(), entry, placed);
        pickup.object().setParent(&object());
        pickup.object().setLocalPosition(local);
    }
}
