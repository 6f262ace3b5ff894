// A keymap.json the game cannot use in full: the log says what was left out, and the player's own
// text stays beside the file, since the next change in the settings rewrites it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/key_bindings_file.h"
#include "frontend/saved_key_bindings.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "support/temp_folder.h"

namespace {

// Binary mode keeps line ends as they are, so the result can be compared byte for byte with the
// text written. A file that cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> keptAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // With position 0, rfind can match at the start only, so this asks whether the name begins
        // with the prefix; whatever follows it is free.
        if (entry.path().filename().string().rfind("keymap.json.unused-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

class SavedKeyBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what a run that ended before TearDown may have left, since a stray kept copy
        // would upset the counts.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "assets");
        std::filesystem::create_directories(settings);
        std::ofstream(folder / "assets" / "KeyMap.json") << R"({"actions": [
            {"action": "Jump", "gameKey": "Space", "pad": "a"}, {"action": "Use", "gameKey": "E", "pad": "x"}]})";
        resources.setRoot(folder / "assets");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Declared before settings, whose initialiser uses it.
    std::filesystem::path folder = test_support::ownTempFolder("driftwood_saved_keymap");
    std::filesystem::path settings = folder / "settings";
    dw::Resources resources;
};

// A file that is no key map, or whose "keys" is not an object, leaves Jump at its default, Space.
// Where only one entry is bad, as with "Use": 5, the good ones still apply and Jump becomes J.
TEST_F(SavedKeyBindingsTest, AFileOfTheWrongShapeIsSaidAndKeptAside) {
    struct Case {
        const char* text;
        const char* jump;   // Jump's key once read
        const char* said;   // in the error line
    };
    const Case cases[] = {
        {"[\"J\"]", "Space", "not a key map"},
        {"7", "Space", "not a key map"},
        {R"({"keys": ["Jump", "J"]})", "Space", R"("keys": ["Jump","J"])"},
        {R"({"keys": {"Jump": "J", "Use": 5}})", "J", R"("Use" in "keys": 5)"},
        {R"({"keys": {"Jump": "J"}, "mouse": 2})", "J", R"("mouse": 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text gets its own kept copy, so the last case's must go or the count below would
        // reach two.
        for (const auto& old : keptAside(settings)) std::filesystem::remove(old);
        std::ofstream(settings / "keymap.json", std::ios::trunc) << c.text;
        dw::log::ScopedCapture log;
        EXPECT_EQ(frontend::playerBindings(resources, settings).find("Jump")->key, c.jump);
        const auto errors = log.linesAt(dw::log::Level::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.said), std::string::npos) << errors.front();
        // A second read of the unchanged file, made only for its effect on the folder.
        frontend::playerBindings(resources, settings);
        const auto aside = keptAside(settings);
        ASSERT_EQ(aside.size(), 1u) << "the same text is kept once";
        EXPECT_NE(errors.front().find(aside.front().string()), std::string::npos) << errors.front();

        // Saving the controls rewrites the file; the player's text stays where it was put.
        const dw::KeyBindings defaults = frontend::defaultBindings(resources);
        ASSERT_TRUE(frontend::savePlayerBindings(frontend::playerBindings(resources, settings), defaults, settings));
        EXPECT_EQ(readAll(aside.front()), c.text);
    }
}

TEST_F(SavedKeyBindingsTest, AGoodFileKeepsNothingAsideAndSavedChangesReadBack) {
    const dw::KeyBindings defaults = frontend::defaultBindings(resources);
    dw::KeyBindings mine = defaults;
    mine.setKey("Jump", "J");
    mine.setPad("Use", "b");
    dw::KeyBindings read = defaults;
    // The round trip goes through text alone: the changes are written out against the defaults and
    // applied to a fresh copy of them, so J and b in read can only have come from the text.
    const frontend::SavedBindingsRead result = frontend::applySavedBindings(read, frontend::savedBindingsText(mine, defaults));
    EXPECT_TRUE(result.isKeyMap);
    EXPECT_TRUE(result.leftOut.empty());
    EXPECT_EQ(read.find("Jump")->key, "J");
    EXPECT_EQ(read.find("Use")->pad, "b");
    ASSERT_TRUE(frontend::savePlayerBindings(mine, defaults, settings));
    // Called for its side effect only: a well-formed file must not leave a copy.
    frontend::playerBindings(resources, settings);
    EXPECT_TRUE(keptAside(settings).empty());
}

} // namespace
