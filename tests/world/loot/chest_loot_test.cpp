/*
 * Checks how RandomChestLootSystem places chests on the terrain and fills them with random stacks
 * from an item database. The database is a static member, so a test sets it, along with the chest
 * count and template, before the one world step that makes the system spawn. The chests are then
 * read back as children of the system's object. Database rows give a name, a rarity and a maximum
 * stack, and the entries under test stand between a First and a Last row.
 */
#include "loot_fixture.h"

#include <algorithm>
#include <cmath>

TEST_F(LootTest, EveryChestHoldsFromTheMinimumToOneBelowTheMaximumStacks) {
    terrain();
    RandomChestLootSystem::inventoryItemList = database({"First - 99 1", "Wood - 99 30", "Last - 99 1"});
    auto& chests = lootSystem<RandomChestLootSystem>();
    // Enough chests for both ends of the range, 2 and 9 stacks, to turn up; a few chests could
    // miss one.
    chests.amountOfChest = 200;
    chests.storageBox = chestTemplate();
    m_world.step();

    std::size_t fewest = 100, most = 0;
    const auto filled = chestsOf(chests);
    ASSERT_EQ(filled.size(), 200u);
    for (StorageInventory* chest : filled) {
        ASSERT_NE(chest, nullptr);
        fewest = std::min(fewest, chest->storageItems.size());
        most = std::max(most, chest->storageItems.size());
    }
    EXPECT_EQ(fewest, 2u);
    EXPECT_EQ(most, 9u);
    EXPECT_EQ(chests.counter, 200);
}

TEST_F(LootTest, RarityIsTheChanceOfAcceptance) {
    terrain();
    // Rarity 0 must never be accepted. First and Last have rarity 99 but must not appear either,
    // because the draw leaves out both ends of the list.
    RandomChestLootSystem::inventoryItemList =
        database({"First - 99 1", "Never - 0 5", "Always - 99 5", "Last - 99 1"});
    auto& chests = lootSystem<RandomChestLootSystem>();
    chests.amountOfChest = 30;
    chests.storageBox = chestTemplate();
    m_world.step();

    int stacks = 0;
    for (StorageInventory* chest : chestsOf(chests)) {
        for (const auto& stack : chest->storageItems) {
            EXPECT_EQ(stack->itemName, "Always");
            ++stacks;
        }
    }
    // Without this, chests that all stayed empty would pass the loop above.
    EXPECT_GT(stacks, 0);
}

TEST_F(LootTest, StackCountsRunFromOneToOneBelowTheMaximumStack) {
    struct Case {
        const char* row;
        int low;
        int high;
        int largestStack = 0;  // the scene's cap; 0 keeps the rule
    };
    // A maximum stack of 20 gives counts from 1 to 19, and a maximum of 1 still gives 1, not 0. A
    // cap of 5 is itself reachable, so the range is 1 to 5. A cap of 40 lies above the rule's 19
    // and changes nothing.
    for (const Case& c : {Case{"Rope - 99 20", 1, 19}, Case{"Axe - 99 1", 1, 1}, Case{"Rope - 99 20", 1, 5, 5},
                          Case{"Rope - 99 20", 1, 19, 40}}) {
        SCOPED_TRACE(c.row);
        // Clears the static item list of the previous case; the new world does the same for its
        // chests and terrain.
        world::resetClassValues();
        dw::World fresh(11);
        {
            dw::World::ConstructionScope scope(fresh);
            auto& field = fresh.createObject("Terrain").addComponent<dw::HeightFieldCollider>();
            field.setHeights(2, 2, {0.0f, 0.0f, 0.0f, 0.0f});
            field.setSize(kTerrainSize, kTerrainSize);
        }
        RandomChestLootSystem::inventoryItemList = database({"First - 99 1", c.row, "Last - 99 1"});
        RandomChestLootSystem* chests = nullptr;
        {
            dw::World::ConstructionScope scope(fresh);
            chests = &fresh.createObject("Loot").addComponent<RandomChestLootSystem>();
            chests->amountOfChest = 40;
            chests->storageBox = chestTemplate();
            chests->largestStack = c.largestStack;
        }
        fresh.step();
        // Start values outside any expected count, so a case that produced no stacks fails both
        // checks.
        int low = 1000, high = 0;
        for (dw::SceneObject* child : chests->object().children()) {
            for (const auto& stack : child->getComponent<StorageInventory>()->storageItems) {
                low = std::min(low, stack->itemValue);
                high = std::max(high, stack->itemValue);
            }
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST_F(LootTest, ChestStacksAreFreshDatabaseCopies) {
    terrain();
    RandomChestLootSystem::inventoryItemList = database({"First - 99 1", "Rope - 99 20", "Last - 99 1"});
    auto& chests = lootSystem<RandomChestLootSystem>();
    chests.amountOfChest = 2;
    chests.storageBox = chestTemplate();
    m_world.step();

    // Index 1 is Rope, the entry between First and Last and so the one the chests draw from.
    const auto& entry = RandomChestLootSystem::inventoryItemList->itemList[1];
    std::vector<const Item*> seen;
    for (StorageInventory* chest : chestsOf(chests)) {
        for (const auto& stack : chest->storageItems) {
            EXPECT_NE(stack, entry);
            EXPECT_EQ(stack->itemID, entry->itemID);
            // Compares addresses across all chests: two stacks sharing one Item would change count
            // together when either is used.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), stack.get()), 0);
            seen.push_back(stack.get());
        }
    }
    EXPECT_EQ(entry->itemValue, 1);  // the database entry keeps its count
}

TEST_F(LootTest, ChestsStandTwoUnitsAboveTheGroundAtTheWholeMetresOfTheirSpot) {
    // 101 samples over 100 m would give the same heights; 11 samples make a sample index and a
    // metre differ, which is what the height must not confuse.
    terrain(0.5f, 11);
    RandomChestLootSystem::inventoryItemList = database({"First - 99 1", "Rope - 99 20", "Last - 99 1"});
    auto& chests = lootSystem<RandomChestLootSystem>();
    chests.amountOfChest = 20;
    chests.storageBox = chestTemplate();
    m_world.step();

    for (dw::SceneObject* chest : chests.object().children()) {
        const glm::vec3 at = chest->localPosition();
        EXPECT_GE(at.x, 5.0f);
        EXPECT_LE(at.z, kTerrainSize - 5.0f);
        // The ground rises 0.5 per metre along x and is read at the whole metre below the chest. A
        // chest at x = 12.7 stands at 0.5 x 12 + 2 = 8, not at 8.35.
        EXPECT_NEAR(at.y, 0.5f * std::trunc(at.x) + 2.0f, 1e-3f);
    }
}

TEST_F(LootTest, ChestsOpenTheStoragePanelEvenWhileItIsHidden) {
    terrain();
    dw::SceneObject* panel = nullptr;
    {
        dw::World::ConstructionScope scope(m_world);
        dw::SceneObject& canvas = m_world.createObject("Canvas");
        panel = &m_world.createObject("Panel - Storage", &canvas);
        panel->setTag("Storage");
        // The panel is hidden before the chests spawn, so a lookup that sees only active objects
        // would leave their inventory unset.
        panel->setActive(false);
    }
    RandomChestLootSystem::inventoryItemList = database({"First - 99 1", "Rope - 99 20", "Last - 99 1"});
    auto& chests = lootSystem<RandomChestLootSystem>();
    chests.amountOfChest = 3;
    chests.storageBox = chestTemplate();
    m_world.step();

    for (StorageInventory* chest : chestsOf(chests)) EXPECT_EQ(chest->inventory.get(), panel);
}

TEST_F(LootTest, NoAcceptableEntryLeavesTheChestsEmptyInsteadOfHanging) {
    terrain();
    // The one entry that can be drawn has rarity 0, so no number of retries finds an acceptable
    // item. The step must still return, with both chests placed but empty.
    RandomChestLootSystem::inventoryItemList = database({"First - 99 1", "Never - 0 5", "Last - 99 1"});
    auto& chests = lootSystem<RandomChestLootSystem>();
    chests.amountOfChest = 2;
    chests.storageBox = chestTemplate();
    m_world.step();

    const auto filled = chestsOf(chests);
    ASSERT_EQ(filled.size(), 2u);
    for (StorageInventory* chest : filled) EXPECT_TRUE(chest->storageItems.empty());
}
