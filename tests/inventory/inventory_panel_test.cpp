/*
 * Checks what a panel tells the rest of the game: the shared open and close events, the item
 * events and the help markers in the store. The events belong to the class and not to one grid, so
 * a single subscription hears every panel, and the close event depends on the state of the other
 * panels as well.
 */
#include "inventory_fixture.h"

#include "inventory/drag_item.h"
#include "persistence/slot_keys.h"

using PanelTest = InventoryTest;

TEST_F(PanelTest, OpeningAndClosingRaiseTheSharedEvents) {
    Inventory& bag = panel(2, 1, "MainInventory", "Panel - Inventory(Clone)", true);
    Inventory& gear = panel(2, 1, "EquipmentSystem", "Equipment");
    GameController& gc = controller(bag);
    int opened = 0, closedAll = 0;
    Inventory::InventoryOpen.subscribe([&] { ++opened; });
    Inventory::AllInventoriesClosed.subscribe([&] { ++closedAll; });

    gc.Buttons_ICIPannel->setActive(true);
    // Shows the controller's buttons and this child first, so that the checks prove closing the
    // bag hides them.
    bag.object().child(3)->setActive(true);
    bag.closeInventory();
    EXPECT_FALSE(bag.object().activeSelf());
    EXPECT_FALSE(gc.Buttons_ICIPannel->activeSelf());
    EXPECT_FALSE(bag.object().child(3)->activeSelf());
    EXPECT_EQ(closedAll, 0) << "the equipment panel is still shown";

    // With the bag already hidden, this closes the last shown panel, and only now does the shared
    // event fire.
    gear.closeInventory();
    EXPECT_EQ(closedAll, 1);
    bag.openInventory();
    EXPECT_TRUE(bag.object().activeSelf());
    EXPECT_EQ(opened, 1);
}

TEST_F(PanelTest, ItemEventsCarryTheStack) {
    Inventory& bag = panel(2, 1);
    fill(bag, "Berry 2");
    std::vector<std::string> seen;
    Inventory::ItemConsumed.subscribe([&](std::shared_ptr<Item> item) { seen.push_back("consumed " + item->itemName); });
    Inventory::ItemEquip.subscribe([&](std::shared_ptr<Item> item) { seen.push_back("equip " + item->itemName); });
    Inventory::UnEquipItem.subscribe([&](std::shared_ptr<Item> item) { seen.push_back("unequip " + item->itemName); });
    bag.ConsumeItem(bag.ItemsInInventory[0]);
    bag.EquiptItem(bag.ItemsInInventory[0]);
    bag.UnEquipItem1(bag.ItemsInInventory[0]);
    bag.ConsumeItemFunction();  // nothing pressed yet
    // ConsumeItemFunction takes its stack from this shared value; while it was null the call
    // raised no event, which is why five calls leave four entries.
    DragItem::temp = bag.ItemsInInventory[0];
    bag.ConsumeItemFunction();
    EXPECT_EQ(seen, (std::vector<std::string>{"consumed Berry", "equip Berry", "unequip Berry", "consumed Berry"}));
}

TEST_F(PanelTest, HelpShowsOncePerResourceAndSlotWhilePickingUp) {
    Inventory& bag = panel(3, 1);
    controller(bag);
    // While this flag is false the call leaves no marker, so the same name can still be handled
    // later.
    GameController::dailyrewardflg = false;
    bag.HandleHelpDlg("Wood");
    EXPECT_FALSE(store().hasKey("WoodHelp0"));
    GameController::dailyrewardflg = true;
    for (const char* name : {"Wood", "Apple", "Rope", "wood"}) bag.HandleHelpDlg(name);
    EXPECT_EQ(store().getString("WoodHelp0"), "Done");
    EXPECT_EQ(store().getString("AppleHelp0"), "Done");
    EXPECT_FALSE(store().hasKey("RopeHelp0"));
    // The marker's key ends in the save slot number, so slot 2 gets its own although slot 0
    // already has one.
    MainMenuController::slotvalue = 2;
    bag.HandleHelpDlg("Wood");
    EXPECT_EQ(store().getString("WoodHelp2"), "Done");
}
