/*
 * Exercises dw::Resources against a small folder tree that the fixture builds anew for each test:
 * cached JSON, typed objects, folder listings, lookup of other files, and the refusal of bad
 * paths. Two small asset types supply the loadAsset overloads that turn parsed JSON into objects
 * for load. Tests that expect trouble wrap each call in a log capture and check both the empty
 * result and the single logged line. The last tests never call setRoot, so they depend on the
 * process environment and on the real asset folder.
 */
#include "platform/engine/resources.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A small data asset as the game has them: a list of names with counts.
struct Shelf {
    std::vector<std::string> names;
    int capacity = 0;
};

// Checks the shape before writing to out, so a refused document leaves it untouched. The text put
// in whyNot has to reach the logged error, which LoadRefusesMissingAndUnfitContent looks for.
bool loadAsset(const nlohmann::json& in, Shelf& out, std::string& whyNot) {
    if (!in.is_object() || !in.contains("capacity") || !in["capacity"].is_number_integer()) {
        whyNot = "needs an integer \"capacity\"";
        return false;
    }
    out.capacity = in["capacity"].get<int>();
    // The names are optional: without the key the fallback is an empty array and the loop adds
    // nothing.
    for (const auto& name : in.value("names", nlohmann::json::array())) out.names.push_back(name.get<std::string>());
    return true;
}

// The plain form of the customisation point.
struct Counter {
    int value = 0;
};

// Gives no reason when it refuses, only false. The whole document has to be a bare integer, as in
// Count.json.
bool loadAsset(const nlohmann::json& in, Counter& out) {
    if (!in.is_number_integer()) return false;
    out.value = in.get<int>();
    return true;
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder, so tests of this fixture run side by side
        // in separate processes do not delete each other's files.
        m_root = fs::path(::testing::TempDir()) /
                 ("dw_resources_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short leaves its folder behind, and stray files would change the
        // listings.
        fs::remove_all(m_root);
        write("Shelf.json", R"({"capacity": 3, "names": ["Wood", "Stone"]})");
        write("Count.json", "7");
        // Stops where a value has to follow, so parsing itself fails.
        write("Broken.json", R"({"capacity": )");
        // Valid JSON without a capacity: json() can read it, while the Shelf loader refuses it.
        write("WrongShape.json", R"({"names": []})");
        write("Loading/2.png", "png");
        write("Loading/1.png", "png");
        // Shares its name with 1.png, so listFolder has to give Loading/1 once and filePath has to
        // choose the picture.
        write("Loading/1.json", "{}");
        write("Loading/.hidden", "");
        write("Loading/Deeper/9.png", "png");
        write("sprites/Hints/Wood.png", "png");
        // The same resource folder reached through sprites/, which a listing of Loading has to
        // merge in.
        write("sprites/Loading/3.png", "png");
        write("sounds/Click.wav", "wav");
        write("sounds/Click.ogg", "ogg");
        m_resources.setRoot(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& relative, const std::string& text) {
        const fs::path file = m_root / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the test reads it.
        std::ofstream(file) << text;
    }

    fs::path m_root;
    dw::Resources m_resources;
};

TEST_F(ResourcesTest, JsonIsParsedOnceAndCached) {
    const nlohmann::json* first = m_resources.json("Shelf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["capacity"], 3);

    write("Shelf.json", R"({"capacity": 99})");
    // The same pointer although the file now says 99: the answer comes from the cache, not from
    // the disk.
    EXPECT_EQ(m_resources.json("Shelf"), first);
    m_resources.clearCache();
    EXPECT_EQ((*m_resources.json("Shelf"))["capacity"], 99);
}

// The lines that report trouble: a warning for a path the game refused, an error for a file that
// is missing or broken.
std::vector<std::string> troubleLines(const dw::log::ScopedCapture& capture) {
    std::vector<std::string> lines = capture.linesAt(dw::log::Level::Warn);
    // The returned vector lives until the loop ends, so its strings can be moved out. Warnings
    // come before errors in the result, whatever order they were logged in.
    for (std::string& line : capture.linesAt(dw::log::Level::Error)) lines.push_back(std::move(line));
    return lines;
}

TEST_F(ResourcesTest, RefusedPathsGiveNothingAndOneErrorNamingThePath) {
    struct Case {
        const char* path;
        // Text the logged line has to contain. An empty path leaves nothing to quote, so there the
        // message must say "empty".
        const char* mentions;
    };
    const Case cases[] = {
        {"Missing", "Missing"},
        {"Broken", "Broken"},
        {"Loading/Missing", "Loading/Missing"},
        {"../outside", "../outside"},
        {"Loading/../../outside", "Loading/../../outside"},
        {"/etc/passwd", "/etc/passwd"},
        {"", "empty"},
    };
    // A real file just above the root, which both "../outside" and "Loading/../../outside" resolve
    // to. Without it they would fail as merely missing, and the test would not show that leaving
    // the root is refused.
    write("../outside.json", "{}");
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line is not mixed with earlier cases.
        dw::log::ScopedCapture capture;
        EXPECT_EQ(m_resources.json(c.path), nullptr) << c.path;
        const auto errors = troubleLines(capture);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    }
    // TearDown removes only m_root, and this file lies beside it.
    fs::remove(m_root.parent_path() / "outside.json");
}

TEST_F(ResourcesTest, InvalidJsonErrorSaysWhereItBreaks) {
    dw::log::ScopedCapture capture;
    EXPECT_EQ(m_resources.json("Broken"), nullptr);
    const auto errors = capture.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("parse error"), std::string::npos) << errors[0];
}

TEST_F(ResourcesTest, LoadSharesOneMutableObjectPerTypeAndPath) {
    const auto first = m_resources.load<Shelf>("Shelf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->capacity, 3);
    EXPECT_EQ(first->names, (std::vector<std::string>{"Wood", "Stone"}));

    first->names.clear();  // as the game refills a shared list
    const auto second = m_resources.load<Shelf>("Shelf");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->names.empty());

    // A redundant "./" has to lead to the same cached object, not to a second copy with its own
    // changes.
    EXPECT_EQ(m_resources.load<Shelf>("./Shelf"), first);

    const auto counter = m_resources.load<Counter>("Count");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 7);
}

TEST_F(ResourcesTest, ClearCacheHandsOutFreshObjectsAndLeavesOldOnesWithTheirHolders) {
    const auto old = m_resources.load<Shelf>("Shelf");
    ASSERT_NE(old, nullptr);
    // Marks the old object: its holder keeps 50, while the fresh one is filled from the file with
    // 3.
    old->capacity = 50;
    m_resources.clearCache();
    const auto fresh = m_resources.load<Shelf>("Shelf");
    ASSERT_NE(fresh, nullptr);
    // The old object is still held here, so its address cannot have been reused and comparing
    // pointers is meaningful.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->capacity, 3);
    EXPECT_EQ(old->capacity, 50);
}

TEST_F(ResourcesTest, LoadRefusesMissingAndUnfitContent) {
    struct Case {
        const char* path;
        const char* mentions;
    };
    const Case cases[] = {
        {"Missing", "Missing"},
        {"Broken", "Broken"},
        {"WrongShape", "needs an integer \"capacity\""},
    };
    for (const Case& c : cases) {
        dw::log::ScopedCapture capture;
        EXPECT_EQ(m_resources.load<Shelf>(c.path), nullptr) << c.path;
        // Only errors are counted here: a missing, broken or unfit file has to be logged at that
        // level, not as a warning.
        const auto errors = capture.linesAt(dw::log::Level::Error);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    }
    // A JSON file that parsed but did not fit stays readable as plain JSON.
    EXPECT_NE(m_resources.json("WrongShape"), nullptr);
}

TEST_F(ResourcesTest, ListFolderGivesSortedResourcePathsFromEveryKindFolder) {
    // Loading/1 comes once although it is both .png and .json, and Loading/3 comes from sprites/.
    // The hidden file and the contents of Deeper stay out.
    EXPECT_EQ(m_resources.listFolder("Loading"),
              (std::vector<std::string>{"Loading/1", "Loading/2", "Loading/3"}));
    EXPECT_EQ(m_resources.listFolder("Loading/"),
              (std::vector<std::string>{"Loading/1", "Loading/2", "Loading/3"}));
    EXPECT_EQ(m_resources.listFolder("Hints"), std::vector<std::string>{"Hints/Wood"});
    EXPECT_EQ(m_resources.listFolder("Loading/Deeper"), std::vector<std::string>{"Loading/Deeper/9"});
}

TEST_F(ResourcesTest, ListFolderRefusesMissingAndEscapingFolders) {
    // Nowhere would lie inside the root but is missing; the others lead out of it. The helper
    // gathers both levels, so either a warning or an error will do.
    for (const char* folder : {"Nowhere", "../", "/tmp", "/"}) {
        dw::log::ScopedCapture capture;
        EXPECT_TRUE(m_resources.listFolder(folder).empty()) << folder;
        EXPECT_EQ(troubleLines(capture).size(), 1u) << folder;
    }
}

TEST_F(ResourcesTest, FilePathFindsNonJsonFilesByResourcePath) {
    struct Case {
        const char* path;
        const char* expected;  // relative to the root; nullptr: not found
    };
    const Case cases[] = {
        {"Loading/1", "Loading/1.png"},      // the .json beside it is a data asset, not a file
        {"Loading/3", "sprites/Loading/3.png"},
        {"Hints/Wood", "sprites/Hints/Wood.png"},
        {"Click", "sounds/Click.ogg"},        // several kinds: first by file name
        {"Shelf", nullptr},                   // data assets are read with json()
        {"Loading/4", nullptr},
        {"../sprites/Hints/Wood", nullptr},
    };
    for (const Case& c : cases) {
        dw::log::ScopedCapture capture;
        const auto found = m_resources.filePath(c.path);
        if (c.expected) {
            ASSERT_TRUE(found.has_value()) << c.path;
            EXPECT_EQ(*found, m_root / c.expected) << c.path;
            // A find has to be silent, even for Click, where two files match and one is chosen.
            EXPECT_TRUE(capture.lines().empty()) << c.path;
        } else {
            EXPECT_FALSE(found.has_value()) << c.path;
            EXPECT_EQ(troubleLines(capture).size(), 1u) << c.path;
        }
    }
}

TEST_F(ResourcesTest, SetRootForgetsWhatTheOldRootHad) {
    // Fills the cache first; otherwise the null answers after the switch would prove nothing about
    // forgetting.
    ASSERT_NE(m_resources.json("Shelf"), nullptr);
    const fs::path elsewhere = m_root / "elsewhere";
    fs::create_directories(elsewhere);
    m_resources.setRoot(elsewhere);
    dw::log::ScopedCapture capture;
    EXPECT_EQ(m_resources.json("Shelf"), nullptr);
    EXPECT_EQ(m_resources.load<Shelf>("Shelf"), nullptr);
}

TEST(ResourcesRootTest, RootComesFromTheEnvironmentWhenSet) {
    const char* before = std::getenv("DRIFTWOOD_ASSETS");
    // Copied because setenv may change or free the text that getenv points at. Afterwards the old
    // pointer is used only to tell whether the variable was set.
    const std::string saved = before ? before : "";
    ::setenv("DRIFTWOOD_ASSETS", "/some/where/assets", 1);
    // A new object for each check, so a root settled under the earlier environment cannot answer.
    EXPECT_EQ(dw::Resources().root(), fs::path("/some/where/assets"));
    ::unsetenv("DRIFTWOOD_ASSETS");
    EXPECT_FALSE(dw::Resources().root().empty());
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (before) ::setenv("DRIFTWOOD_ASSETS", saved.c_str(), 1);
}

// The game's own asset folder: pictures live under sprites/, yet are asked for without it.
TEST(ResourcesRootTest, RepositoryAssetsAnswerTheGamesPaths) {
    dw::Resources resources;
    const auto loading = resources.listFolder("Loading");
    // An assertion rather than an expectation, because front() on an empty vector is undefined.
    ASSERT_FALSE(loading.empty());
    EXPECT_EQ(loading.front(), "Loading/1");
    // Listed paths have to work as they are: each goes straight back into filePath, without
    // sprites/ or an extension.
    for (const std::string& path : loading) EXPECT_TRUE(resources.filePath(path).has_value()) << path;
}

} // namespace
