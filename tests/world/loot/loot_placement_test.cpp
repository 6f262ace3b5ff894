/*
 * Places ground loot and chests through the placement helpers on a terrain whose corner is not at
 * the origin, then checks after one step that everything lies within its margins.
 */
#include "loot_fixture.h"
#include "world/loot/loot_placement.h"

TEST_F(LootTest, PlacedLootAndChestsLandOverTheTerrainWhereverItsCornerIs) {
    dw::SceneObject& ground = terrain();
    // The 100 m terrain now spans -50 to 50 on x and z. With the 5 m margin that leaves -45 to 45,
    // and its flat ground lies at height 1.
    ground.setPosition({-50.0f, 1.0f, -50.0f});
    RandomLootSystem::inventoryItemList = database({"First - 99 1", "Wood Pickups/Wood 99 5", "Last - 99 1"});
    RandomChestLootSystem::inventoryItemList = RandomLootSystem::inventoryItemList;
    auto& loot = world::loot::placeGroundLoot(m_world, ground, nullptr, 12);
    auto& chests = world::loot::placeChestLoot(m_world, ground, chestTemplate(), nullptr, 4);
    m_world.step();

    EXPECT_EQ(loot.object().name(), "RandomLoot");
    EXPECT_EQ(chests.object().name(), "RandomChestLoot");
    ASSERT_EQ(loot.object().childCount(), 12u);
    ASSERT_EQ(chests.object().childCount(), 4u);
    for (dw::SceneObject* holder : {&loot.object(), &chests.object()}) {
        for (dw::SceneObject* placed : holder->children()) {
            // World position, not local: the bounds below hold wherever the holder object stands.
            const glm::vec3 at = placed->position();
            EXPECT_GE(at.x, -45.0f);
            EXPECT_LE(at.x, 45.0f);
            EXPECT_GE(at.z, -45.0f);
            EXPECT_LE(at.z, 45.0f);
            EXPECT_GE(at.y, 1.0f);
        }
    }
}
