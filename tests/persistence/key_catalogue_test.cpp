/*
 * Compares the catalogue of save-slot keys with lists written out by hand: which keys are copied
 * between slots and as what type, and which are reset. Both sides are flattened into lists of
 * words and compared whole, so a key that is missing, extra or out of place fails the test. Other
 * tests look up single keys to check the exceptions, such as those that survive a reset or are not
 * copied.
 */
#include "persistence/key_catalogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using persistence::CopyAs;

// The slot copy, as the save panel performs it: base name and value type, in order.
constexpr const char* kExpectedCopy = R"(
    Mission int        LastMission int    AllCounter int     AxeCount int
    AxeHave string     PickAxeCount int   PickAxeHave string BowCount int
    BowHave string     KnifeCount int     KnifeHave string   Storagebox string
    Shelter string     Campfire string    Tanningrack string Clothes1 string
    Clothes string     Boat string        Health float       Hunger float
    Thirst float       AppleHelp string   CoconutHelp string FiberHelp string
    MetalHelp string   StoneHelp string   WoodHelp string    DataInventory string
    DataStorage string Tutorial1 string   Tutorial2 string   TutorialScene string
    BagPack int        LeatherTimer float MeatTimer float  DataEquipment string
    Chest0 string      Chest1 string      Chest2 string      Chest3 string
    Chest4 string      Chest5 string      Chest6 string      Chest7 string
    Chest8 string      Chest9 string      DataGround string
)";

// The slot reset, as the main menu performs it, each + the slot being reset.
constexpr const char* kExpectedReset = R"(
    Mission Clothes1 Clothes Shelter Campfire Tanningrack Boat Storagebox AxeCount AxeHave
    PickAxeHave PickAxeCount BowHave BowCount KnifeHave KnifeCount AllCounter DataInventory
    DataStorage Thirst Health Hunger AppleHelp CoconutHelp FiberHelp MetalHelp StoneHelp WoodHelp
    LastMission BagPack LeatherTimer MeatTimer DataEquipment Chest0 Chest1 Chest2 Chest3 Chest4
    Chest5 Chest6 Chest7 Chest8 Chest9 DataGround Solt
)";

// Splits on any whitespace, so the columns and line breaks of the tables above are free to change;
// only the order of the words counts.
std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

const char* typeName(CopyAs type) {
    switch (type) {
    case CopyAs::Int: return "int";
    case CopyAs::Float: return "float";
    case CopyAs::String: return "string";
    // The word "none" does not occur in the expected table, so a copy step with this type fails
    // the comparison.
    case CopyAs::No: return "none";
    }
    return "?";
}

TEST(KeyCatalogue, CopyStepsAreTheSaveSlotOrderWithTheirTypes) {
    std::vector<std::string> actual;
    // Each step adds two words, the base name and then its type, matching the pairs in the table:
    // 47 steps make 94 words.
    for (const auto& step : persistence::copySteps()) {
        actual.emplace_back(step.base);
        actual.emplace_back(typeName(step.type));
    }
    EXPECT_EQ(actual, words(kExpectedCopy));
    EXPECT_EQ(persistence::copySteps().size(), 47u);
}

TEST(KeyCatalogue, ResetOrderIsTheSlotResetOrder) {
    // Solt stands last in this order, and the comparison holds it there.
    std::vector<std::string> actual(std::begin(persistence::kResetOrder),
                                    std::end(persistence::kResetOrder));
    EXPECT_EQ(actual, words(kExpectedReset));
}

// The cooking job goes with the slot's other progress: left, it gave the next game in the slot
// a cooked meat for nothing.
TEST(KeyCatalogue, ResetLeavesTutorialProgressAndDate) {
    // The three tutorial keys are copied with a slot yet outlast its reset; Time is neither copied
    // nor reset.
    for (const char* kept : {"Tutorial1", "Tutorial2", "TutorialScene", "Time"}) {
        const auto* info = persistence::findSlotKey(kept);
        // Stops the test on an unknown key, because the next line reads through the pointer.
        ASSERT_NE(info, nullptr) << kept;
        EXPECT_FALSE(info->reset) << kept;
    }
    EXPECT_TRUE(persistence::findSlotKey("MeatTimer")->reset);
}

TEST(KeyCatalogue, SlotMarkersTakeAnExplicitSlotAndAreNeverCopied) {
    // The two markers differ in one way: Solt is in the reset order above, while Time is kept.
    // Neither has a copy type, so neither may appear among the copy steps.
    for (const char* marker : {"Solt", "Time"}) {
        const auto* info = persistence::findSlotKey(marker);
        ASSERT_NE(info, nullptr) << marker;
        EXPECT_EQ(info->scope, persistence::KeyScope::Marker);
        EXPECT_EQ(info->copy, CopyAs::No);
    }
}

} // namespace
