/*
 * Checks how key names are built from a base name and the active slot, and which defaults a read
 * gives when nothing is stored. The typed accessors are compared with raw reads and writes on the
 * store, which show the key really used. Each test starts with slot 0 active and an empty store
 * from the fixture.
 */
#include "persistence/slot_keys.h"

#include "store_fixture.h"

#include <gtest/gtest.h>

namespace {

using persistence::GlobalKeys;
using persistence::SlotKeys;
using persistence::slotKey;
using persistence::slotMarker;

using SlotKeysTest = StoreTest;

TEST_F(SlotKeysTest, KeyIsBasePlusActiveSlotFormedAtEveryCall) {
    // Slot 0 is the fixture's starting value. The same call gives another key after each useSlot,
    // so a caller that holds on to a key across a slot change keeps addressing the old slot.
    EXPECT_EQ(slotKey("Mission"), "Mission0");
    useSlot(1);
    EXPECT_EQ(slotKey("Mission"), "Mission1");
    useSlot(2);
    EXPECT_EQ(slotKey("DataInventory"), "DataInventory2");
    EXPECT_EQ(slotMarker("Solt", 1), "Solt1");
    EXPECT_EQ(slotMarker("Time", 2), "Time2");
}

TEST_F(SlotKeysTest, FreshSlotReadsTheCatalogueDefaults) {
    useSlot(1);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 0);
    EXPECT_EQ(SlotKeys::getInt("BagPack"), 1);
    EXPECT_EQ(SlotKeys::getString("TutorialScene"), "Yes");
    EXPECT_EQ(SlotKeys::getString("AxeHave"), "");
    EXPECT_EQ(SlotKeys::getFloat("Health"), 0.0f);
    // The spelling is part of the stored value, so correcting it in one place would break
    // comparisons with it.
    EXPECT_EQ(GlobalKeys::getString("PickItemMode"), "Mannual");
    EXPECT_EQ(GlobalKeys::getString("Mode"), "Second");
    EXPECT_EQ(GlobalKeys::getFloat("Volume"), 0.7f);
    EXPECT_EQ(GlobalKeys::getInt("Graphic"), 1);
    EXPECT_EQ(GlobalKeys::getInt("sound"), 0);
    // These entries are told by presence alone, so an empty store must report them all as absent.
    // "Clothes1" is a base name of its own, with the key "Clothes11" in slot 1.
    for (const char* flag : {"Storagebox", "Shelter", "Campfire", "Tanningrack", "Boat", "Clothes1",
                             "Clothes", "AppleHelp", "WoodHelp", "Tutorial1", "Tutorial2"}) {
        EXPECT_FALSE(SlotKeys::has(flag)) << flag;
    }
    EXPECT_FALSE(GlobalKeys::has("Privcy"));
}

TEST_F(SlotKeysTest, SwitchingSlotRedirectsReadsAndWrites) {
    useSlot(1);
    SlotKeys::setInt("Mission", 9);
    SlotKeys::setString("Campfire", "Done");
    useSlot(2);
    // Gives the default 0 rather than slot 1's 9, because "Mission2" has not been written yet.
    EXPECT_EQ(SlotKeys::getInt("Mission"), 0);
    EXPECT_FALSE(SlotKeys::has("Campfire"));
    SlotKeys::setInt("Mission", 3);
    EXPECT_EQ(store().getInt("Mission2"), 3);
    EXPECT_EQ(store().getInt("Mission1"), 9);
    EXPECT_TRUE(store().hasKey("Campfire1"));
    useSlot(1);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 9);
    SlotKeys::remove("Campfire");
    EXPECT_FALSE(store().hasKey("Campfire1"));
}

TEST_F(SlotKeysTest, StoredValuesWinOverDefaults) {
    useSlot(2);
    store().setInt("BagPack2", 2);
    store().setString("TutorialScene2", "No");
    GlobalKeys::setFloat("Volume", 0.25f);
    EXPECT_EQ(SlotKeys::getInt("BagPack"), 2);
    EXPECT_EQ(SlotKeys::getString("TutorialScene"), "No");
    EXPECT_EQ(GlobalKeys::getFloat("Volume"), 0.25f);
}

} // namespace
