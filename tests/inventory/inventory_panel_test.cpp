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
    bag.object().child(3)->setActive(true);
    bag.closeInventory();
    EXPECT_FALSE(bag.object().activeSelf());
    EXPECT_FALSE(gc.Buttons_ICIPannel->activeSelf());
    EXPECT_FALSE(bag.object().child(3)->activeSelf());
    EXPECT_EQ(closedAll, 0) << "the equipment panel is still shown";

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
    DragItem::temp = bag.ItemsInInventory[0];
    bag.ConsumeItemFunction();
    EXPECT_EQ(seen, (std::vector<std::string>{"consumed Berry", "equip Berry", "unequip Berry", "consumed Berry"}));
}

TEST_F(PanelTest, HelpShowsOncePerResourceAndSlotWhilePickingUp) {
    Inventory& bag = panel(3, 1);
    controller(bag);
    GameController::dailyrewardflg = false;
    bag.HandleHelpDlg("Wood");
    EXPECT_FALSE(store().hasKey("WoodHelp0"));
    GameController::dailyrewardflg = true;
    for (const char* name : {"Wood", "Apple", "Rope", "wood"}) bag.HandleHelpDlg(name);
    EXPECT_EQ(store().getString("WoodHelp0"), "Done");
    EXPECT_EQ(store().getString("AppleHelp0"), "Done");
    EXPECT_FALSE(store().hasKey("RopeHelp0"));
    MainMenuController::slotvalue = 2;
    bag.HandleHelpDlg("Wood");
    EXPECT_EQ(store().getString("WoodHelp2"), "Done");
}

// Goals are tested on every save, one stack at a time.
TEST_F(PanelTest, MissionGoalsOnSave) {
    struct Case {
        int mission;
        const char* bag;
        int missionAfter;
        bool lastMission;
    };
    const Case cases[] = {
        {7, "Apple 8, Apple 8, Apple 8", 7, false},
        {7, "Apple 20", 8, false},
        {7, "Apple 19, Leather 5", 7, false},
        {18, "Leather 5", 19, false},
        {18, "Leather 4, Apple 40", 18, false},
        {25, "Screw 5", 25, true},
        {25, "Screw 4", 25, false},
        {3, "Coconut 4", 4, false},
        {2, "Apple 10, Coconut 4", 4, false},  // both tasks in one pass
        {2, "Apple 9", 2, false},
        {12, "Apple 50", 12, false},
    };
    for (const Case& c : cases) {
        Inventory& bag = panel(3, 1);
        GameController& gc = controller(bag);
        persistence::SlotKeys::setInt("Mission", c.mission);
        store().deleteKey("LastMission0");
        fill(bag, c.bag);
        bag.updateDataBaseStroage();
        EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), c.missionAfter) << c.mission << ": " << c.bag;
        EXPECT_EQ(store().getInt("LastMission0"), c.lastMission ? 25 : 0) << c.bag;
        EXPECT_EQ(gc.TaskDoneDlg->activeSelf(), c.lastMission || (c.missionAfter != c.mission && c.mission >= 7))
            << c.bag;
        if (c.lastMission) {
            EXPECT_TRUE(gc.TaskDoneDlg->child(0)->child(0)->activeSelf());
        }
        EXPECT_TRUE(store().hasKey("DataInventory0"));
        world().destroyImmediate(gc.object());
        world().destroyImmediate(bag.object());
        world().step();
    }
}

TEST_F(PanelTest, ApplesTaskTakesTheApplesAndFeedsThePlayer) {
    Inventory& bag = panel(3, 1);
    GameController& gc = controller(bag);
    persistence::SlotKeys::setInt("Mission", 2);
    fill(bag, "Apple 6, Apple 12, Wood 1");
    bag.updateDataBaseStroage();
    EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), 3);
    EXPECT_FLOAT_EQ(store().getFloat("Hunger0"), 100.0f);
    EXPECT_TRUE(gc.isCallScheduled("loadscene"));
    advance(1.0f);
    EXPECT_EQ(contents(bag), "-, Apple 8, Wood 1");
    const std::string saved = store().getString("DataInventory0");
    EXPECT_NE(saved.find("\"itemValue\":8"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"itemValue\":6"), std::string::npos) << saved;
}

TEST_F(PanelTest, PassedGoalFiresAgainOnTheNextSave) {
    Inventory& bag = panel(2, 1);
    GameController& firstVisit = controller(bag);
    persistence::SlotKeys::setInt("Mission", 7);
    fill(bag, "Apple 20");
    bag.updateDataBaseStroage();
    // A task completes once per scene visit, so the second save happens in the next visit.
    world().destroyImmediate(firstVisit.object());
    controller(bag);
    persistence::SlotKeys::setInt("Mission", 7);
    bag.ItemsInInventory[0]->itemValue = 1;
    bag.updateDataBaseStroage();
    EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), 8) << "the counter kept its 20";
}
