/*
 * Checks the storage box from its saved value to its panel and back. Opening is delayed, so tests
 * call openstorage or click the button and then advance time beyond the delay before they look at
 * the panel. A box keeps its stacks in storageItems while the panel is closed, and closing it,
 * whether by distance or with the bag, must bring the panel's stacks back there. The last test
 * makes the same move through the script runner.
 */
#include "interaction_fixture.h"

#include "persistence/slot_keys.h"
#include "platform/scripting/script_runner.h"

#include <sstream>

namespace {
// Adjacent raw literals join into one JSON text without line breaks. The ids must exist in the
// test database (100 Log, 43 Stone, 45 Wood), and the order of the entries is the order expected
// in the panel.
std::string savedBox() {
    return R"({"Items":[)"
           R"({"itemName":"Log","itemID":100,"itemDesc":"","itemIcon":{"instanceID":0},"itemModel":{"instanceID":0},"itemValue":4,"itemType":0,"itemWeight":0.0,"maxStack":10,"indexItemInList":0,"rarity":0,"itemAttributes":[]},)"
           R"({"itemName":"Stone","itemID":43,"itemDesc":"","itemIcon":{"instanceID":0},"itemModel":{"instanceID":0},"itemValue":2,"itemType":0,"itemWeight":0.0,"maxStack":50,"indexItemInList":1,"rarity":0,"itemAttributes":[]},)"
           R"({"itemName":"Wood","itemID":45,"itemDesc":"","itemIcon":{"instanceID":0},"itemModel":{"instanceID":0},"itemValue":9,"itemType":0,"itemWeight":0.0,"maxStack":50,"indexItemInList":2,"rarity":0,"itemAttributes":[]}]})";
}
} // namespace

TEST_F(InteractionTest, TheStorageButtonShowsOnlyNearTheBox) {
    world().step();
    EXPECT_TRUE(hud.storageButton->activeSelf());
    // The box stands at x = 1 and opens within 5, so 19 is clearly out of reach.
    player->setPosition({20.0f, 0.0f, 0.0f});
    world().step();
    EXPECT_FALSE(hud.storageButton->activeSelf());
}

TEST_F(InteractionTest, ABoxStartsFromItsSaveAndOpensWithThoseStacksInOrderWritingNothing) {
    // Written before the new box is built, because a box takes its stacks from the saved value
    // when it starts.
    persistence::SlotKeys::setString("DataStorage", savedBox());
    // The scene's box read an empty value; a box of the next visit reads this one.
    world().destroyImmediate(*box);
    StorageInventory* saved = nullptr;
    {
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& other = world().createObject("NextVisitsBox");
        saved = &inventory::addStorageBox(other, hud, m_settings);
    }
    world().step();
    ASSERT_EQ(saved->storageItems.size(), 3u);
    saved->openstorage();
    advance(0.6f);
    EXPECT_TRUE(hud.storage->object().activeSelf());
    EXPECT_TRUE(hud.bag->object().activeSelf());
    // The first 30 characters cover the three stacks and two empty slots, which shows that nothing
    // was added behind them.
    EXPECT_EQ(contents(*hud.storage).substr(0, 30), "Log 4, Stone 2, Wood 9, -, -, ");
    // The text must match to the character, so a rewrite of the same stacks in another form would
    // fail as well.
    EXPECT_EQ(persistence::SlotKeys::getString("DataStorage"), savedBox());
    EXPECT_FALSE(persistence::SlotKeys::has("DataInventory"));
}

TEST_F(InteractionTest, TwoPressesWithinTheDelayNeverOpenAndKeepTheBoxsStacks) {
    storageBox->addItemToStorage(100, 4);
    world().step();
    click(*hud.storageButton);
    world().step();
    // The second press cancels the pending opening. Advancing by 1.0, twice the delay of 0.5,
    // shows that it stays cancelled and is not just late.
    click(*hud.storageButton);
    advance(1.0f);
    EXPECT_FALSE(hud.storage->object().activeSelf());
    ASSERT_EQ(storageBox->storageItems.size(), 1u);
    EXPECT_EQ(storageBox->storageItems[0]->itemValue, 4);
}

TEST_F(InteractionTest, WalkingAwayClosesTheBoxButNotTheBag) {
    storageBox->addItemToStorage(100, 4);
    world().step();
    click(*hud.storageButton);
    advance(0.6f);
    ASSERT_TRUE(hud.storage->object().activeSelf());
    // Changes the amount in the open panel, so the 7 found later shows that the box ends up with
    // the panel's state and not the 4 it was given.
    stackAt(*hud.storage, 0)->itemValue = 7;
    player->setPosition({20.0f, 0.0f, 0.0f});
    world().step();
    EXPECT_FALSE(hud.storage->object().activeSelf());
    EXPECT_TRUE(hud.bag->object().activeSelf());
    ASSERT_EQ(storageBox->storageItems.size(), 1u);
    EXPECT_EQ(storageBox->storageItems[0]->itemValue, 7);
    EXPECT_FALSE(storageBox->showStorage);
}

TEST_F(InteractionTest, ClosingTheBagClosesTheBox) {
    storageBox->addItemToStorage(100, 4);
    world().step();
    click(*hud.storageButton);
    advance(0.6f);
    ASSERT_TRUE(hud.storage->object().activeSelf());
    // Only the bag's own button is clicked. The storage panel has to follow, and the box must keep
    // its one stack.
    click(*hud.bag->object().child(2));  // the bag's close button
    world().step();
    EXPECT_FALSE(hud.storage->object().activeSelf());
    EXPECT_FALSE(hud.bag->object().activeSelf());
    EXPECT_FALSE(storageBox->showStorage);
    EXPECT_EQ(storageBox->storageItems.size(), 1u);
}

// The same move as a test script drives it against the gameplay interface.
TEST_F(InteractionTest, AScriptedMoveIntoTheBoxSavesBothValues) {
    storageBox->openstorage();
    advance(0.6f);
    fill(*hud.bag, "Log 6");
    world().step();
    std::ostringstream out;
    std::ostringstream err;
    dw::ScriptHooks hooks;
    hooks.out = &out;
    hooks.err = &err;
    // The script counts slots from 1, so Slots/1 is index 0 in the helpers here. It also names the
    // stored preferences in full, DataInventory0 and DataStorage0, while SlotKeys is asked for the
    // names without the digit.
    const int result = dw::runScriptText(world(), R"script(
drag "Canvas/Panel - Inventory(Clone)/Slots/1/Item(Clone)" "Canvas/Panel - Storage/Slots/2"
expect count "Canvas/Panel - Inventory(Clone)/Slots/1" 0
expect count "Canvas/Panel - Storage/Slots/2" 1
expect pref DataInventory0 exists
expect pref DataStorage0 exists
)script", "move_into_box.script", hooks);
    // Zero means that the drag and the four expectations all held; otherwise the runner's error
    // text becomes the failure message.
    EXPECT_EQ(result, 0) << err.str();
    // The log was the bag's only stack, so the saved bag must be an empty list, not a missing or
    // old value.
    EXPECT_EQ(persistence::SlotKeys::getString("DataInventory"), R"({"Items":[]})");
    EXPECT_NE(persistence::SlotKeys::getString("DataStorage").find("Log"), std::string::npos);
}
