/*
 * Checks how random loot is spread over a terrain. A test builds a terrain, puts a hand-made
 * database in the static inventoryItemList, creates a loot system and steps the world; the items
 * are then read back as children of the system's object. The list has to be set before the step,
 * because the step is what draws and places. The last test sets no list and counts on the system
 * to load one.
 */
#include "gameplay/pick_up_item.h"
#include "loot_fixture.h"

#include <set>

namespace {

// Keeps one entry per child and checks none, so the size equals the number of placed objects. The
// first test looks for null before it uses an entry.
std::vector<PickUpItem*> placed(RandomLootSystem& loot) {
    std::vector<PickUpItem*> items;
    for (dw::SceneObject* child : loot.object().children()) items.push_back(child->getComponent<PickUpItem>());
    return items;
}

} // namespace

TEST_F(LootTest, ThreeEntryDatabaseOnlyEverPlacesTheMiddleEntry) {
    terrain();
    // All three rows have a model, so just their place in the list can keep A and C from being
    // drawn.
    RandomLootSystem::inventoryItemList = database({"First Pickups/A 50 1", "Middle Pickups/B 50 1", "Last Pickups/C 50 1"});
    auto& loot = lootSystem<RandomLootSystem>();
    m_world.step();

    const auto items = placed(loot);
    ASSERT_EQ(items.size(), 10u);
    // amountOfLoot is left at its default here, so ten is what the system places unless told
    // otherwise.
    EXPECT_EQ(loot.counter, 10);
    for (PickUpItem* item : items) {
        ASSERT_NE(item, nullptr);
        // The database entry itself, not a copy.
        EXPECT_EQ(item->item, RandomLootSystem::inventoryItemList->itemList[1]);
    }
}

TEST_F(LootTest, EntriesWithoutAWorldModelAreDrawnAgainUntilEnoughArePlaced) {
    terrain();
    // Between the two end rows lie Wood, Idea and Stone, and Idea has no model. If a draw of Idea
    // used up one of the 40 places, the count below would fall short.
    RandomLootSystem::inventoryItemList =
        database({"First Pickups/A 50 1", "Wood Pickups/Wood 50 1", "Idea - 50 1", "Stone Pickups/Stone 50 1", "Last Pickups/Z 50 1"});
    auto& loot = lootSystem<RandomLootSystem>();
    loot.amountOfLoot = 40;
    m_world.step();

    std::set<std::string> names;
    for (PickUpItem* item : placed(loot)) names.insert(item->item->itemName);
    EXPECT_EQ(placed(loot).size(), 40u);
    // Equality asks for more than the absence of Idea: Wood and Stone must each turn up at least
    // once in the 40.
    EXPECT_EQ(names, (std::set<std::string>{"Wood", "Stone"}));
}

TEST_F(LootTest, ItemsLieOnTheGroundInsideTheTerrainMargin) {
    // Heights rise 0.3 m per metre along x, so an item at the terrain's base height would be
    // buried deep inside the slope.
    terrain(0.3f);
    RandomLootSystem::inventoryItemList = database({"First - 1 1", "Wood Pickups/Wood 50 1", "Last - 1 1"});
    auto& loot = lootSystem<RandomLootSystem>();
    loot.amountOfLoot = 30;
    m_world.step();

    for (PickUpItem* item : placed(loot)) {
        const glm::vec3 at = item->object().localPosition();
        EXPECT_GE(at.x, 5.0f);
        EXPECT_LE(at.x, kTerrainSize - 5.0f);
        EXPECT_GE(at.z, 5.0f);
        EXPECT_LE(at.z, kTerrainSize - 5.0f);
        // The slope gives 0.3 * x, so an item at x = 50 must lie at height 15. Local positions can
        // be compared directly because neither the terrain nor the loot object is moved from the
        // origin.
        EXPECT_NEAR(at.y, 0.3f * at.x, 1e-3f);
    }
}

TEST_F(LootTest, NothingDrawableEndsTheDrawingInsteadOfHanging) {
    terrain();
    // The one row between the ends has no model, so no number of redraws can succeed. The step has
    // to return with nothing placed.
    RandomLootSystem::inventoryItemList = database({"First Pickups/A 50 1", "Idea - 50 1", "Last Pickups/C 50 1"});
    auto& loot = lootSystem<RandomLootSystem>();
    m_world.step();
    EXPECT_EQ(loot.object().childCount(), 0u);
}

TEST_F(LootTest, WithoutATerrainOrWithATooSmallDatabaseNothingIsPlaced) {
    RandomLootSystem::inventoryItemList = database({"First Pickups/A 50 1", "Middle Pickups/B 50 1", "Last Pickups/C 50 1"});
    auto& noGround = lootSystem<RandomLootSystem>("NoGround");
    m_world.step();
    EXPECT_EQ(noGround.object().childCount(), 0u);

    terrain();
    // With two rows, first and last are the whole list and nothing is left between them to draw.
    RandomLootSystem::inventoryItemList = database({"First Pickups/A 50 1", "Last Pickups/C 50 1"});
    auto& tiny = lootSystem<RandomLootSystem>("Tiny");
    m_world.step();
    EXPECT_EQ(tiny.object().childCount(), 0u);
}

TEST_F(LootTest, TheGameDatabaseIsLoadedWhenNoneIsSetAndItsEndsAreNeverPlaced) {
    terrain();
    auto& loot = lootSystem<RandomLootSystem>();
    loot.amountOfLoot = 60;
    m_world.step();

    // Read after the step, since it is the system that fills the list here.
    auto database = RandomLootSystem::inventoryItemList;
    ASSERT_NE(database, nullptr);
    ASSERT_GE(database->itemList.size(), 3u);
    ASSERT_EQ(loot.object().childCount(), 60u);
    for (PickUpItem* item : placed(loot)) {
        EXPECT_NE(item->item, database->itemList.front());
        EXPECT_NE(item->item, database->itemList.back());
        EXPECT_FALSE(item->item->itemModel.empty());
    }
}
