/*
 * Checks how items enter a grid, both through adds that may join an existing stack and through
 * adds that open a new one. The tests build a small panel on the fixture's item database, call an
 * add method and compare the grid's text afterwards. The stack limits in that database decide the
 * outcomes: 5 for Berry, 20 for Sand, 50 for Wood, Stone and Apple. Slots filled one by one with
 * put need updateItemList before the grid's list is used; fill does that itself.
 */
#include "inventory_fixture.h"

#include "inventory/storage_inventory.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"

using AddWithMerge = InventoryTest;

TEST_F(AddWithMerge, MergesIntoTheFirstStackThatTakesTheWholeAmount) {
    struct Case {
        const char* before;
        const char* item;
        int amount;
        const char* after;
    };
    // With a limit of 5, adding 3 to Berry 4 would make 7, so that stack is skipped and Berry 1
    // becomes 4. Sand 3 plus 30 passes 20, and the new stack opened instead holds 1, neither 20
    // nor 30.
    const Case cases[] = {
        {"Berry 4, Berry 1, -", "Berry", 3, "Berry 4, Berry 4, -"},  // the 4 is passed over
        {"Berry 2, Berry 1, -", "Berry", 3, "Berry 5, Berry 1, -"},
        {"Berry 4, Berry 4, -", "Berry", 3, "Berry 4, Berry 4, Berry 3"},  // never split across stacks
        {"-, Sand 3, -", "Sand", 30, "Sand 1, Sand 3, -"},  // above the limit: a one-unit stack
        {"-, -, -", "Sand", 20, "Sand 20, -, -"},
        {"Wood 5, -, Stone 1", "Stone", 2, "Wood 5, -, Stone 3"},
    };
    for (const Case& c : cases) {
        Inventory& grid = panel(3, 1);
        fill(grid, c.before);
        const auto id = grid.itemDatabase->getItemByName(c.item)->itemID;
        grid.addWithMerge(id, c.amount);
        EXPECT_EQ(contents(grid), c.after) << c.before << " + " << c.amount << " " << c.item;
        world().destroyImmediate(grid.object());
    }
}

TEST_F(AddWithMerge, FullGridStillMergesButRefusesANewStack) {
    Inventory& grid = panel(5, 5);
    // Only the last of the 25 slots holds Wood, so the merge has to search past 24 Stone stacks,
    // and its result is the last entry of the item list.
    for (std::size_t i = 0; i < 25; ++i) put(grid, i, i == 24 ? "Wood" : "Stone", 10);
    grid.updateItemList();

    EXPECT_EQ(grid.addWithMerge(45, 5), Inventory::AddOutcome::Merged);
    EXPECT_EQ(grid.ItemsInInventory.back()->itemValue, 15);
    const std::string before = contents(grid);
    EXPECT_EQ(grid.addWithMerge(36, 1), Inventory::AddOutcome::Full);
    EXPECT_EQ(contents(grid), before);
    EXPECT_FALSE(grid.hasRoomFor(36, 1));
    // Each Stone stack holds 10 of 50, so 40 more fit exactly and 41 do not, with no empty slot to
    // fall back on.
    EXPECT_TRUE(grid.hasRoomFor(43, 40));
    EXPECT_FALSE(grid.hasRoomFor(43, 41));
}

TEST_F(AddWithMerge, ControllerShowsTheFullNoticeOnlyWhenNothingFits) {
    Inventory& grid = panel(1, 1);
    GameController& gc = controller(grid);
    fill(grid, "Wood 3");
    gc.additeminventory(45, 2);
    EXPECT_FALSE(gc.ItemCraftNotificationdlg->activeSelf());
    EXPECT_EQ(contents(grid), "Wood 5");
    gc.additeminventory(43, 1);
    EXPECT_TRUE(gc.ItemCraftNotificationdlg->activeSelf());
    // Wood stands at 5 here, so 45 more reach the limit of 50 and 46 pass it.
    gc.CheckFreeSpace(45, 45);
    EXPECT_TRUE(gc.FreeSpaceFLag);
    gc.CheckFreeSpace(45, 46);
    EXPECT_FALSE(gc.FreeSpaceFLag);
    advance(2.0f);
    EXPECT_FALSE(gc.ItemCraftNotificationdlg->activeSelf());
}

TEST_F(AddWithMerge, AMergeIsSavedWithTheFrame) {
    Inventory& grid = panel(2, 1, "MainInventory");
    // Gets the rebuild from the saved value out of the way, so that the stack placed next is the
    // bag's whole content.
    grid.ensureRebuilt();
    fill(grid, "Wood 3");
    grid.addWithMerge(45, 2);
    world().step();
    EXPECT_NE(store().getString("DataInventory0").find("\"itemValue\":5"), std::string::npos);
}

using MainAdd = InventoryTest;

TEST_F(MainAdd, TakesTheFirstEmptySlotAndReturnsNothingWhenFull) {
    Inventory& grid = panel(3, 1);
    fill(grid, "Wood 1, -, Stone 1");
    dw::SceneObject* added = grid.addItemToInventory(36, 2);
    ASSERT_TRUE(added);
    // Slots are named from 1, so the empty slot at index 1 is called "2".
    EXPECT_EQ(added->parent()->name(), "2");
    EXPECT_EQ(contents(grid), "Wood 1, Apple 2, Stone 1");
    EXPECT_EQ(added->child(0)->getComponent<dw::Image>()->sprite(), "Items/Apple");
    EXPECT_EQ(grid.addItemToInventory(36, 1), nullptr);
}

TEST_F(MainAdd, UnknownIdAddsNothingAndSaysSo) {
    Inventory& grid = panel(2, 1);
    dw::log::ScopedCapture log;
    EXPECT_EQ(grid.addItemToInventory(4242, 1), nullptr);
    EXPECT_EQ(grid.addWithMerge(4242, 1), Inventory::AddOutcome::UnknownItem);
    EXPECT_EQ(contents(grid), "-, -");
    ASSERT_FALSE(log.linesAt(dw::log::Level::Error).empty());
    EXPECT_NE(log.linesAt(dw::log::Level::Error)[0].find("4242"), std::string::npos);
}

TEST_F(MainAdd, PlainAddUsesTheDatabaseCount) {
    Inventory& grid = panel(2, 1);
    grid.itemDatabase->itemList[4]->itemValue = 3;  // Wood
    // Without an amount the new stack takes the count of the database entry, here 3.
    grid.addItemToInventory(45);
    EXPECT_EQ(contents(grid), "Wood 3, -");
    EXPECT_EQ(grid.ItemsInInventory.size(), 1u);
    EXPECT_FALSE(store().hasKey("DataInventory0"));
}

TEST_F(MainAdd, StacksAreRenumberedEveryFrameWhileShown) {
    Inventory& grid = panel(3, 1);
    fill(grid, "-, Wood 1, Stone 1");
    world().step();
    // The numbers count stacks, not slots: these two sit at slot indexes 1 and 2 but get 0 and 1.
    EXPECT_EQ(grid.ItemsInInventory[0]->indexItemInList, 0);
    EXPECT_EQ(grid.ItemsInInventory[1]->indexItemInList, 1);
}

TEST_F(MainAdd, VariantThatSkipsASlot) {
    Inventory& grid = panel(3, 1);
    // The first argument is the 0-based slot to pass over, so the Wood lands at index 1 although
    // index 0 is empty too.
    dw::SceneObject* added = grid.addItemToInventory(0, 45, 4);
    ASSERT_TRUE(added);
    EXPECT_EQ(contents(grid), "-, Wood 4, -");
    EXPECT_EQ(added->getComponent<ItemOnObject>()->item->indexItemInList, 999);
    grid.itemDatabase->itemList[3]->itemValue = 50;  // Stone, already at its limit in the database
    grid.addItemToInventoryStorage(43, 7);
    EXPECT_EQ(contents(grid), "Stone 1, Wood 4, -");
    EXPECT_EQ(grid.addItemToInventory(2, 36, 1), nullptr) << "the only empty slot is the skipped one";
}
