/*
 * Checks what the island generator promises to the game: the same seed gives the same island, land
 * and sea lie where missions need them, and objects come in the expected kinds and numbers.
 * Layouts are compared in the form the writer saves, and the asset file must match what seed 1
 * generates. Tests of general rules generate several seeds, while those on mission sites, item ids
 * and file size share one cached layout of seed 1. The two tests that read asset files find them
 * through the DRIFTWOOD_ASSETS environment variable.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "scenes/layout/layout_reader.h"
#include "scenes/layout/layout_writer.h"
#include "tools/island/island_generator.h"

namespace {

// Generated on first use and kept for the rest of the run, so the tests sharing it pay for it
// once. The reference is const, so one test cannot change what the next one sees.
const dw::IslandLayout& seedOne() {
    static const dw::IslandLayout layout = dw::island::generateIsland(1);
    return layout;
}

TEST(IslandGenerator, SameSeedSameLayoutOtherSeedAnother) {
    // A fresh run of the generator, not seedOne, or the cached layout might be compared with
    // itself.
    const auto again = dw::saveIslandLayout(dw::island::generateIsland(1));
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both whole
    // layouts.
    EXPECT_TRUE(dw::saveIslandLayout(seedOne()) == again);
    EXPECT_FALSE(dw::saveIslandLayout(dw::island::generateIsland(2)) == again);
}

TEST(IslandGenerator, CommittedIslandIsSeedOneOfThisGenerator) {
    const char* assets = std::getenv("DRIFTWOOD_ASSETS");
    // Stops here when the variable is not set, since a path cannot be built from a null pointer.
    ASSERT_NE(assets, nullptr);
    const auto committed = dw::loadIslandLayoutFile(std::filesystem::path(assets) / "island.json");
    ASSERT_TRUE(committed.ok()) << committed.error;
    // The file is loaded and saved again before comparing, so its spacing and line breaks do not
    // matter, only its content. A change to the generator that alters seed 1 fails here until the
    // file is written anew.
    const bool same = dw::saveIslandLayout(*committed.layout) == dw::saveIslandLayout(seedOne());
    EXPECT_TRUE(same) << "assets/island.json is stale: run island_gen --seed 1 --out assets/island.json";
}

TEST(IslandGenerator, BorderIsSeaAndTheIslandsRiseAboveIt) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        const dw::IslandLayout layout = dw::island::generateIsland(seed);
        const dw::HeightField& field = layout.terrain;
        const int last = field.resolution() - 1;
        for (int k = 0; k <= last; ++k) {
            // One k covers a point on each of the four edges, so the loop walks the whole border
            // and meets the corners twice.
            for (float h : {field.sample(k, 0), field.sample(k, last), field.sample(0, k), field.sample(last, k)}) {
                // Asserting stops at the first bad sample, which avoids a failure message for each
                // point of a border that is too high.
                ASSERT_LT(h, layout.seaLevel) << "seed " << seed;
            }
        }
        // Every land mission starts on dry ground; the boat trip and the swim start at sea.
        for (const auto& mission : layout.missions) {
            const float ground = layout.heightAt(mission.start.x, mission.start.z);
            if (mission.mission <= 1) {
                EXPECT_TRUE(layout.isWater(mission.start.x, mission.start.z)) << "seed " << seed << " mission " << mission.mission;
                EXPECT_FLOAT_EQ(mission.start.y, layout.seaLevel);
            } else {
                EXPECT_GT(ground, layout.seaLevel) << "seed " << seed << " mission " << mission.mission;
            }
        }
        float highest = -100.0f;
        for (float h : field.heights()) highest = std::max(highest, h);
        // The limit is an absolute height, not one measured from the sea level.
        EXPECT_GT(highest, 10.0f) << "seed " << seed << ": no hills";
    }
}

TEST(IslandGenerator, EveryObjectStandsOnDryGround) {
    for (std::uint64_t seed : {1u, 5u}) {
        const dw::IslandLayout layout = dw::island::generateIsland(seed);
        for (const auto& kind : layout.kinds) {
            for (const auto& object : kind.objects) {
                const float ground = layout.heightAt(object.position.x, object.position.z);
                ASSERT_GE(ground, 0.25f) << kind.kind << " in the water, seed " << seed;
                // The stored height must agree with the terrain to within 0.01, so an object
                // neither floats nor sinks where the ground is uneven.
                ASSERT_NEAR(object.position.y, ground, 0.01f) << kind.kind;
            }
        }
    }
}

TEST(IslandGenerator, KindsCarryTheNamesTagsAndCountsTheGameNeeds) {
    // What one kind must carry. min and max are both allowed values, and an itemId of 0 marks a
    // kind that is cut or mined and hands out no item by id.
    struct Expected {
        const char* tag;
        const char* component;
        int itemId;
        int min, max;
    };
    const std::map<std::string, Expected> expected = {
        {"tree", {"Wood", "TreeCut", 0, 120, 150}},          {"palm", {"Coconut", "CoconutCut", 0, 36, 50}},
        {"rock", {"Stone", "StoneCut", 0, 60, 75}},          {"appleBush", {"Untagged", "PickUpItem", 36, 47, 61}},
        {"fibrePlant", {"Untagged", "PickUpItem", 38, 64, 83}}, {"metalScrap", {"Untagged", "PickUpItem", 40, 28, 36}},
        {"coconut", {"Untagged", "PickUpItem", 37, 14, 22}}, {"wood", {"Untagged", "PickUpItem", 45, 36, 48}},
        {"stone", {"Untagged", "PickUpItem", 43, 36, 48}},   {"screw", {"Untagged", "PickUpItem", 49, 10, 14}},
    };
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const dw::IslandLayout layout = dw::island::generateIsland(seed);
        // The size catches a kind too few or too many, and the lookup below one with an unknown
        // name.
        ASSERT_EQ(layout.kinds.size(), expected.size());
        for (const auto& kind : layout.kinds) {
            const auto found = expected.find(kind.kind);
            ASSERT_NE(found, expected.end()) << kind.kind;
            const Expected& e = found->second;
            EXPECT_EQ(kind.tag, e.tag) << kind.kind;
            ASSERT_EQ(kind.components.size(), 1u) << kind.kind;
            EXPECT_EQ(kind.components[0], e.component) << kind.kind;
            EXPECT_EQ(kind.itemId, e.itemId) << kind.kind;
            const int count = static_cast<int>(kind.objects.size());
            EXPECT_GE(count, e.min) << kind.kind << ", seed " << seed;
            EXPECT_LE(count, e.max) << kind.kind << ", seed " << seed;
        }
        int hints = 0;
        // Exactly one rock carries the object name Hint, whatever the seed.
        for (const auto& rock : layout.findKind("rock")->objects) hints += rock.name == "Hint" ? 1 : 0;
        EXPECT_EQ(hints, 1);
    }
}

TEST(IslandGenerator, MissionSitesHoldTheirObjects) {
    const dw::IslandLayout& layout = seedOne();
    ASSERT_EQ(layout.missions.size(), 26u);
    const auto* boat = layout.mission(0)->findObject("Boat");
    ASSERT_NE(boat, nullptr);
    // Two points are the least that make a route, and they also make path.back() below valid.
    EXPECT_GE(boat->path.size(), 2u);
    const auto* rocks = layout.mission(0)->findObject("BoatRocks");
    ASSERT_NE(rocks, nullptr);
    EXPECT_EQ(rocks->tag, "Stone");
    // The trip ends at the rocks: the last point of the path shares their x. Only x is compared.
    EXPECT_NEAR(boat->path.back().x, rocks->position.x, 0.01f);

    const auto* partner = layout.mission(1)->findObject("Rssy");
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(layout.isWater(partner->position.x, partner->position.z));
    for (int mission : {1, 4}) {
        const auto* end = layout.mission(mission)->findObject("EndPoint");
        ASSERT_NE(end, nullptr) << mission;
        EXPECT_FALSE(layout.isWater(end->position.x, end->position.z)) << mission;
        // Together with the water check this puts the end point in the band between the sea and
        // the top of the beach.
        EXPECT_LT(end->position.y, layout.beachTop) << mission << ": end points are on the beach";
    }
    // The swim of mission 4 crosses open water: the two end points lie on different shores.
    const auto* islet = layout.mission(4);
    const auto* island = islet->findObject("EndPoint");
    // Only the point halfway is sampled: a start at x 0 and an end at x 100 would be tested at x
    // 50. Land there would let the player walk part of the way.
    const float midX = 0.5f * (islet->start.x + island->position.x);
    const float midZ = 0.5f * (islet->start.z + island->position.z);
    EXPECT_TRUE(layout.isWater(midX, midZ));

    const auto* screws = layout.mission(25)->findObject("ScrewPoint");
    ASSERT_NE(screws, nullptr);
    int nearby = 0;
    for (const auto& screw : layout.findKind("screw")->objects) {
        // A straight-line distance that includes the difference in height; a screw at exactly 50
        // does not count.
        nearby += glm::length(screw.position - screws->position) < 50.0f ? 1 : 0;
    }
    EXPECT_GE(nearby, 5) << "mission 25 needs five screws on its beach";
}

// A pickup hands out its item by id: each id must name the item the game counts, with a model.
TEST(IslandGenerator, PickupItemsExistInTheItemDatabase) {
    const char* assets = std::getenv("DRIFTWOOD_ASSETS");
    ASSERT_NE(assets, nullptr);
    std::ifstream in(std::filesystem::path(assets) / "ItemDatabase.json");
    // With exceptions turned off, a file that is missing or malformed gives a discarded value,
    // which the next line turns into an ordinary failure.
    const auto database = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(database.is_discarded());
    const std::map<std::string, std::string> itemOf = {{"appleBush", "Apple"}, {"fibrePlant", "Fiber"}, {"metalScrap", "Metal"},
                                                       {"coconut", "Coconut"},  {"wood", "Wood"},        {"stone", "Stone"},
                                                       {"screw", "Screw"}};
    for (const auto& kind : seedOne().kinds) {
        // Trees, palms and rocks have no item id. Skipping them also keeps them away from
        // itemOf.at, which throws for a kind it does not list.
        if (kind.itemId == 0) continue;
        const nlohmann::json* entry = nullptr;
        for (const auto& item : database["itemList"]) {
            // An entry without an itemID reads as -1 and so matches none of the ids the kinds use,
            // such as 36.
            if (item.value("itemID", -1) == kind.itemId) entry = &item;
        }
        ASSERT_NE(entry, nullptr) << kind.kind << ": no item " << kind.itemId;
        EXPECT_EQ(entry->value("itemName", ""), itemOf.at(kind.kind)) << kind.kind;
        EXPECT_FALSE(entry->value("itemModel", "").empty()) << kind.kind;
    }
}

TEST(IslandGenerator, FileStaysSmall) {
    // dump without an indent gives the most compact text, so the limit measures the data and not
    // its layout on the page.
    EXPECT_LT(dw::saveIslandLayout(seedOne()).dump().size(), 1'000'000u);
}

} // namespace
