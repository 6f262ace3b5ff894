/*
 * Scatters chests over the terrain and fills them with randomly drawn stacks. onStart() checks the
 * database, template and ground, then for each chest draws entries and a spot and calls
 * placeChest(), which makes the box, sizes the stacks and ties them to a slot key. All draws come
 * from the world's one random generator, so changing their order or number changes every later
 * chest for the same random sequence.
 */
#include "world/loot/random_chest_loot_system.h"

#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"

#include "inventory/storage_inventory.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "world/loot/loot_ground.h"

#include <algorithm>
#include <cmath>

namespace {

// The storage panel the chests open: normally hidden until a box opens it, so hidden objects
// count too, shown ones first.
dw::SceneObject* taggedStoragePanel(const dw::World& world) {
    if (dw::SceneObject* shown = world.findWithTag("Storage")) return shown;
    // Walks the scene level by level. The list grows while it is read, so it is indexed rather
    // than iterated, as push_back may move its storage.
    std::vector<dw::SceneObject*> open = world.roots();
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i]->compareTag("Storage")) return open[i];
        for (dw::SceneObject* child : open[i]->children()) open.push_back(child);
    }
    return nullptr;
}

} // namespace

void RandomChestLootSystem::onStart() {
    // The list is static: once one system has loaded it, the others reuse it.
    if (!inventoryItemList) {
        inventoryItemList = world().resources().load<ItemDataBaseList>("ItemDatabase");
    }
    const int size = inventoryItemList ? static_cast<int>(inventoryItemList->itemList.size()) : 0;
    // drawStacks() picks indexes from 1 to size - 2, so with 3 entries only index 1 can come up
    // and with fewer there is nothing to draw.
    if (size < 3) {
        dw::log::error("RandomChestLootSystem '{}': the item database has {} entries, at least 3 are needed; no chests placed",
                       object().name(), size);
        return;
    }
    if (!storageBox) {
        dw::log::error("RandomChestLootSystem '{}': no chest template; no chests placed", object().name());
        return;
    }
    const world::loot::LootGround ground = world::loot::LootGround::active(world());
    if (ground.empty()) {
        dw::log::error("RandomChestLootSystem '{}': no active terrain to place chests on; none placed", object().name());
        return;
    }
    dw::Random& random = world().random();
    while (counter < amountOfChest) {
        // Raised before the chest is made, so the first chest runs with counter 1 and placeChest()
        // takes 1 off for its key.
        ++counter;
        creatingItemsForChest = 0;
        // The upper bound is exclusive: the defaults 2 and 10 ask for 2 to 9 stacks.
        const int wanted = random.range(minItemInChest, maxItemInChest);
        const std::vector<std::shared_ptr<Item>> drawn = drawStacks(wanted);
        const glm::vec2 spot = ground.drawSpot(random, lowestGround);
        const float x = spot.x;
        const float z = spot.y;
        // The height at the whole metres of the spot, so the chest lands on the ground whatever
        // the spacing of the terrain's samples.
        const float height = ground.heightAt(std::trunc(x), std::trunc(z));
        // For a spot at 37.8, 12.4 the height is read at 37, 12, while the chest keeps the full
        // coordinates and sits 2 m above that height.
        placeChest(drawn, {x, height + 2.0f, z});
    }
}

std::vector<std::shared_ptr<Item>> RandomChestLootSystem::drawStacks(int n) {
    std::vector<std::shared_ptr<Item>> drawn;
    dw::Random& random = world().random();
    const int size = static_cast<int>(inventoryItemList->itemList.size());
    // One budget for the whole chest: 5 stacks share 5000 draws. The wider type keeps the product
    // from overflowing, and a negative n counts as 0.
    long long drawsLeft = static_cast<long long>(kMaxDrawsPerStack) * std::max(n, 0);
    while (creatingItemsForChest < n) {
        if (drawsLeft-- <= 0) {
            dw::log::error("RandomChestLootSystem '{}': chest {} got {} of {} stacks; no entry was accepted in {} draws",
                           object().name(), counter, creatingItemsForChest, n, kMaxDrawsPerStack);
            break;
        }
        randomItemNumber = random.range(1, size - 1);
        const int chance = random.range(1, 100);
        const std::shared_ptr<Item>& entry = inventoryItemList->itemList[static_cast<std::size_t>(randomItemNumber)];
        // chance runs from 1 to 99, so rarity 30 accepts 30 draws in 99, rarity 0 none and rarity
        // 99 every one. Refused and empty entries still use up a draw.
        if (!entry || entry->rarity < chance) continue;
        // Entries are not taken out of the list, so one chest can hold several stacks of the same
        // item.
        drawn.push_back(entry->getCopy());
        ++creatingItemsForChest;
    }
    return drawn;
}

void RandomChestLootSystem::placeChest(const std::vector<std::shared_ptr<Item>>& drawn, const glm::vec3& local) {
    dw::SceneObject& chest = world().instantiate(storageBox, &object());
    StorageInventory* storage = chest.getComponent<StorageInventory>();
    if (!storage) {
        dw::log::error("RandomChestLootSystem '{}': the chest template has no StorageInventory; the chest stays empty",
                       object().name());
    } else {
        storage->inventory = storagePanel ? storagePanel.get() : taggedStoragePanel(world());
        dw::Random& random = world().random();
        for (const std::shared_ptr<Item>& entry : drawn) {
            std::shared_ptr<Item> stack = inventoryItemList->getItemByID(entry->itemID);
            // An id the list cannot resolve is left out, so the chest may hold fewer stacks than
            // were drawn.
            if (!stack) continue;
            std::int32_t bound = stack->maxStack;  // exclusive
            if (largestStack > 0) bound = std::min(bound, largestStack + 1);
            // With maxStack 20 and largestStack 5 the bound is 6, giving 1 to 5 units; with
            // largestStack 0 it stays 20, giving 1 to 19. A maxStack of 1 leaves no range to draw
            // from, so the stack gets a single unit.
            stack->itemValue = bound > 1 ? random.range(1, bound) : 1;
            storage->storageItems.push_back(std::move(stack));
        }
        if (!keyPrefix.empty()) {
            // The box replaces its stacks with what its key holds when it starts: a fresh chest
            // stores its draw there first, one seen before keeps what the player left in it.
            storage->saveKey = keyPrefix + std::to_string(counter - 1);
            if (!persistence::SlotKeys::has(storage->saveKey)) {
                persistence::SlotKeys::setString(storage->saveKey, SavedStacks::write(storage->storageItems));
            }
        }
    }
    // Relative to this object, the chest's parent, and set even when the chest has no storage.
    chest.setLocalPosition(local);
}
