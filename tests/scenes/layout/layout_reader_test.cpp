/*
 * Checks the reading and writing of island layouts as JSON. The tests start from a minimal valid
 * document, which is read member by member, sent through the writer and back, or spoiled in one
 * place to see which error comes out. The reader reports failure through its result, with an error
 * text naming the member, and must not throw. The last two tests go beyond JSON in memory, to
 * files on disk and to the committed island loaded through the resource cache.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/resources.h"
#include "scenes/layout/layout_reader.h"
#include "scenes/layout/layout_writer.h"

namespace {

using nlohmann::json;

// The smallest layout the reader accepts: a 2 x 2 terrain, one kind, 26 bare missions.
json minimalLayout() {
    // Built anew on each call, so a test can change its copy freely. Members left out here are
    // optional: the kind has no itemId, and 25 of the missions have no objects.
    json missions = json::array();
    for (int i = 0; i < 26; ++i) missions.push_back({{"mission", i}, {"start", {1.0, 2.0, 3.0}}});
    // One mission gets an object, so that reading it and spoiling it have something to work on.
    // json::array keeps the single entry a list of one object.
    missions[1]["objects"] = json::array({{{"name", "EndPoint"}, {"position", {5.0, 0.5, 6.0}}}});
    return {{"format", 1},
            {"seed", 7},
            {"terrain", {{"resolution", 2}, {"size", 10.0}, {"origin", {0.0, 0.0}}, {"heights", {-1.0, 1.0, 1.0, 3.0}}}},
            {"sea", {{"level", 0.0}, {"beachTop", 1.5}}},
            {"kinds",
             json::array({{{"kind", "tree"},
                           {"name", "Tree"},
                           {"tag", "Wood"},
                           {"components", {"TreeCut"}},
                           {"objects", json::array({{{"position", {4.0, 1.0, 4.0}}, {"rotation", 90.0}, {"scale", 1.2}}})}}})},
            {"missions", missions}};
}

TEST(LayoutReader, ReadsEveryMember) {
    const auto loaded = dw::loadIslandLayout(minimalLayout());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const dw::IslandLayout& layout = *loaded.layout;
    EXPECT_EQ(layout.seed, 7);
    EXPECT_EQ(layout.terrain.resolution(), 2);
    // The middle of the only cell: the mean of -1, 1, 1 and 3 is 1.
    EXPECT_FLOAT_EQ(layout.heightAt(5.0f, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(layout.beachTop, 1.5f);
    const dw::ObjectKind* trees = layout.findKind("tree");
    ASSERT_NE(trees, nullptr);
    EXPECT_EQ(trees->tag, "Wood");
    ASSERT_EQ(trees->objects.size(), 1u);
    EXPECT_FLOAT_EQ(trees->objects[0].rotation, 90.0f);
    EXPECT_FLOAT_EQ(trees->objects[0].scale, 1.2f);
    // A kind that is not listed gives null, not an error, and the same goes for mission numbers
    // outside 0 to 25 below.
    EXPECT_EQ(layout.findKind("rock"), nullptr);
    ASSERT_EQ(layout.missions.size(), 26u);
    ASSERT_NE(layout.mission(1)->findObject("EndPoint"), nullptr);
    EXPECT_EQ(layout.mission(26), nullptr);
    EXPECT_EQ(layout.mission(-1), nullptr);
}

TEST(LayoutReader, WriterOutputReadsBackTheSame) {
    const auto first = dw::loadIslandLayout(minimalLayout());
    ASSERT_TRUE(first.ok()) << first.error;
    // The comparison is made between two written forms. The first write may round values, so it is
    // the written document that has to survive another pass unchanged.
    const json written = dw::saveIslandLayout(*first.layout);
    const auto second = dw::loadIslandLayout(written);
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(dw::saveIslandLayout(*second.layout), written);
    EXPECT_DOUBLE_EQ(dw::roundToCentimetres(1.23456), 1.23);
    // A tiny negative value becomes plain zero.
    EXPECT_DOUBLE_EQ(dw::roundToCentimetres(-0.001), 0.0);
}

// Values the reader takes but that round to nothing, or to a beach level with the sea, are
// written as the nearest that reads back.
TEST(LayoutReader, WriterOutputOfTinyValuesReadsBack) {
    json layout = minimalLayout();
    // To the centimetre 0.003 becomes 0, which the reader refuses as a scale, so the writer has to
    // raise it to 0.01. The terrain size of 0.004 below is the same case.
    layout["kinds"][0]["objects"][0]["scale"] = 0.003;
    layout["terrain"]["size"] = 0.004;
    // Both levels would round to 0, and the reader wants beachTop strictly above the sea, so the
    // writer has to keep them apart.
    layout["sea"] = {{"level", 0.001}, {"beachTop", 0.004}};
    const auto first = dw::loadIslandLayout(layout);
    ASSERT_TRUE(first.ok()) << first.error;
    // Going through text and back tests the numbers as a file would hold them, not just the values
    // in memory.
    const auto second = dw::loadIslandLayout(json::parse(dw::saveIslandLayout(*first.layout).dump()));
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_FLOAT_EQ(second.layout->kinds[0].objects[0].scale, 0.01f);
    EXPECT_GT(second.layout->beachTop, second.layout->seaLevel);
}

TEST(LayoutReader, MalformedContentNamesTheMember) {
    // One way to break the document: a label for the messages, the change itself, and a piece of
    // text the error must contain.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* mentions;
    };
    // The expected texts begin with the path to the member, with indexes counted from 0: the last
    // of the four heights is terrain.heights[3]. A terrain of resolution 2 needs 2 x 2 = 4
    // heights, hence the count in the short heights case.
    const Case cases[] = {
        {"not an object", [](json& j) { j = json::array(); }, "(top level): expected an object"},
        {"unknown format", [](json& j) { j["format"] = 2; }, "format: version 2"},
        {"no terrain", [](json& j) { j.erase("terrain"); }, "terrain: missing"},
        {"short heights", [](json& j) { j["terrain"]["heights"] = {1.0, 2.0}; }, "terrain.heights: expected 4 numbers, found 2"},
        {"text height", [](json& j) { j["terrain"]["heights"][3] = "high"; }, "terrain.heights[3]: expected a number"},
        {"resolution 1", [](json& j) { j["terrain"]["resolution"] = 1; }, "terrain.resolution: 1 is not between"},
        {"fractional resolution", [](json& j) { j["terrain"]["resolution"] = 2.5; }, "terrain.resolution: expected a whole number"},
        {"zero size", [](json& j) { j["terrain"]["size"] = 0; }, "terrain.size: must be above 0"},
        {"beach under sea", [](json& j) { j["sea"]["beachTop"] = -1.0; }, "sea.beachTop: must lie above sea.level"},
        {"kinds not array", [](json& j) { j["kinds"] = json::object(); }, "kinds: expected an array"},
        {"kind without tag", [](json& j) { j["kinds"][0].erase("tag"); }, "kinds[0].tag: missing"},
        {"empty name", [](json& j) { j["kinds"][0]["name"] = ""; }, "kinds[0].name: must not be empty"},
        {"duplicate kind", [](json& j) { j["kinds"].push_back(j["kinds"][0]); }, "kinds[1].kind: 'tree' is listed twice"},
        {"two-number position", [](json& j) { j["kinds"][0]["objects"][0]["position"] = {1.0, 2.0}; },
         "kinds[0].objects[0].position: expected an array of 3 numbers"},
        {"zero scale", [](json& j) { j["kinds"][0]["objects"][0]["scale"] = 0.0; }, "kinds[0].objects[0].scale: must be above 0"},
        {"negative item", [](json& j) { j["kinds"][0]["itemId"] = -3; }, "kinds[0].itemId: must not be negative"},
        {"25 missions", [](json& j) { j["missions"].erase(25); }, "missions: expected 26 entries"},
        {"missions out of order", [](json& j) { j["missions"][4]["mission"] = 5; }, "missions[4].mission: is 5, expected 4"},
        {"mission object without name", [](json& j) { j["missions"][1]["objects"][0].erase("name"); }, "missions[1].objects[0].name: missing"},
        {"huge coordinate", [](json& j) { j["missions"][2]["start"][0] = 1e30; }, "missions[2].start[0]:"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh document, so the error comes from its own change and not from
        // an earlier one.
        json spoiled = minimalLayout();
        c.spoil(spoiled);
        // Declared outside the macro because the checks after it still need the result.
        dw::IslandLayoutLoad loaded;
        EXPECT_NO_THROW(loaded = dw::loadIslandLayout(spoiled)) << c.what;
        EXPECT_FALSE(loaded.ok()) << c.what;
        // Only part of the message is required, so its wording can grow as long as the member and
        // the reason stay. The failure output shows what was really said.
        EXPECT_NE(loaded.error.find(c.mentions), std::string::npos) << c.what << ": got \"" << loaded.error << "\"";
    }
}

TEST(LayoutReader, FileErrorsAreResultsToo) {
    const auto dir = std::filesystem::temp_directory_path() / "dw_layout_reader_test";
    std::filesystem::create_directories(dir);
    // The directory exists and the file does not, so this is the failure to open.
    const auto missing = dw::loadIslandLayoutFile(dir / "nothing_here.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos);

    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // loader opens the file. The JSON breaks off after its first member.
    std::ofstream(dir / "broken.json") << "{\"format\": 1, ";
    const auto broken = dw::loadIslandLayoutFile(dir / "broken.json");
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.error.find("not valid JSON"), std::string::npos);
    // The checks above are EXPECT and not ASSERT, so a failing one still lets the test reach this
    // cleanup.
    std::filesystem::remove_all(dir);
}

// The committed island is what the GamePlay scene loads, through the resource cache.
TEST(LayoutReader, CommittedIslandLoadsAsAResource) {
    const char* assets = std::getenv("DRIFTWOOD_ASSETS");
    ASSERT_NE(assets, nullptr);
    dw::Resources resources;
    // The root must be set before loading, as the layout is asked for by the bare name island,
    // without folder or extension.
    resources.setRoot(assets);
    const auto layout = resources.load<dw::IslandLayout>("island");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->missions.size(), 26u);
    EXPECT_FALSE(layout->kinds.empty());
}

} // namespace
