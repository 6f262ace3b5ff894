// The player's controls survive a restart in their own file, holding only what they changed; the
// game's defaults stay the data asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frontend/key_bindings_file.h"
#include "platform/engine/resources.h"
#include "support/temp_folder.h"

namespace {

// Writes a small default key map into a temporary assets folder and points the resources at it.
// The player's own file lives in a sibling folder, so the two can be told apart.
class KeyBindingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an interrupted run may have left behind, since TearDown would not have run
        // then.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "assets");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(folder / "assets" / "KeyMap.json") << R"({"actions": [
            {"action": "Jump", "caption": "Jump", "gameKey": "Space", "pad": "a"},
            {"action": "Use", "gameKey": "E", "pad": "x"},
            {"action": "Back", "gameKey": "Escape", "key": "", "pad": "b", "fixed": true},
            {"caption": "no name"}
        ]})";
        resources.setRoot(folder / "assets");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = test_support::ownTempFolder("driftwood_keymap_file");
    dw::Resources resources;
};

TEST_F(KeyBindingsFileTest, ChangesAreSavedApartAndReadBackOverTheDefaults) {
    const dw::KeyBindings defaults = frontend::defaultBindings(resources);
    ASSERT_EQ(defaults.all().size(), 3u) << "the entry without a name is left out";
    EXPECT_EQ(defaults.find("Use")->caption, "Use") << "the caption defaults to the name";
    EXPECT_EQ(defaults.find("Use")->key, "E") << "the key defaults to the game key";
    // An empty key is not the same as a missing one: Back states "" and stays without a key, while
    // Use states none and takes its game key E.
    EXPECT_EQ(defaults.find("Back")->key, "");

    dw::KeyBindings mine = defaults;
    mine.setKey("Jump", "J");
    mine.setPad("Use", "rightshoulder");
    // This folder does not exist yet; SetUp made only the assets folder, so saving has to create
    // it.
    const std::filesystem::path settings = folder / "settings";
    ASSERT_TRUE(frontend::savePlayerBindings(mine, defaults, settings));
    std::ifstream saved(settings / "keymap.json");
    const nlohmann::json written = nlohmann::json::parse(saved);
    // Only the two changes are written, each under its own device. Use keeps its default key, so
    // it appears under "pad" but not under "keys".
    EXPECT_EQ(written, nlohmann::json::parse(R"({"keys": {"Jump": "J"}, "pad": {"Use": "rightshoulder"}})"));

    const dw::KeyBindings read = frontend::playerBindings(resources, settings);
    EXPECT_EQ(read.find("Jump")->key, "J");
    EXPECT_EQ(read.find("Use")->pad, "rightshoulder");
    EXPECT_EQ(read.find("Use")->key, "E");

    // Replaces the saved file with text that does not parse; reading must fall back to the
    // defaults and not fail.
    std::ofstream(settings / "keymap.json") << "{ not json";
    EXPECT_EQ(frontend::playerBindings(resources, settings).find("Jump")->key, "Space") << "a broken file keeps the defaults";
    // Each entry is judged by itself: Back is fixed, Nothing is no known action, Jump has a number
    // where a name belongs, and only Use is usable. One bad entry must not cost the player the
    // good ones.
    std::ofstream(settings / "keymap.json") << R"({"keys": {"Back": "Q", "Nothing": "Z", "Jump": 5, "Use": "U"}})";
    const dw::KeyBindings partly = frontend::playerBindings(resources, settings);
    EXPECT_EQ(partly.find("Back")->key, "") << "a fixed control stays";
    EXPECT_EQ(partly.find("Jump")->key, "Space");
    EXPECT_EQ(partly.find("Use")->key, "U") << "what can be read is read";
}

TEST_F(KeyBindingsFileTest, TheSettingsFolderIsTheGivenOneOrTheUsersConfigFolder) {
    const char* home = std::getenv("HOME");
    // Copies the value, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string keptHome = home ? home : "";
    // A given folder is used exactly as it is, while the ones found through the environment get a
    // driftwood folder inside them.
    EXPECT_EQ(frontend::settingsFolder(std::filesystem::path("/tmp/run")), std::filesystem::path("/tmp/run"));
    setenv("XDG_CONFIG_HOME", "/home/someone/.cfg", 1);
    EXPECT_EQ(frontend::settingsFolder(std::nullopt), std::filesystem::path("/home/someone/.cfg/driftwood"));
    setenv("XDG_CONFIG_HOME", "relative", 1);
    // HOME is set as well, because the fallback path is built from it.
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(frontend::settingsFolder(std::nullopt), std::filesystem::path("/home/someone/.config/driftwood"))
        << "a relative XDG_CONFIG_HOME is ignored";
    unsetenv("XDG_CONFIG_HOME");
    if (home) setenv("HOME", keptHome.c_str(), 1);
}

} // namespace
