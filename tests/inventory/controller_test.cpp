// The controller operations the grids call into.
#include "inventory_fixture.h"

#include "platform/ui/text.h"

using ControllerTest = InventoryTest;

// Checks two controller operations: taking crafting ingredients out of a bag, and showing a timed
// notice. In the first row, 6 wood empties the stack of 3, takes 3 from the 4 and never reaches
// the 5. Asking for 10 with only 3 there takes what exists.
TEST_F(ControllerTest, IngredientsAreTakenFrontToBackInSlotOrder) {
    struct Case {
        const char* bag;
        std::vector<std::string> names;
        std::vector<std::int32_t> amounts;
        const char* after;
    };
    const Case cases[] = {
        {"Wood 3, Stone 2, Wood 4, Wood 5", {"Wood"}, {6}, "-, Stone 2, Wood 1, Wood 5"},
        {"Wood 3, Stone 2, Wood 4", {"Wood", "Stone"}, {3, 1}, "-, Stone 1, Wood 4, -"},
        {"Wood 3, Wood 4", {"Wood", "Wood"}, {3, 2}, "-, Wood 2, -, -"},  // an emptied stack gives nothing twice
        {"Wood 3", {"wood"}, {1}, "Wood 3, -, -, -"},                    // names compare exactly
        {"Wood 3", {"Wood"}, {10}, "-, -, -, -"},
    };
    for (const Case& c : cases) {
        Inventory& bag = panel(4, 1);
        GameController& gc = controller(bag);
        fill(bag, c.bag);
        gc.HandleInventoryToCraftThings(c.names, c.amounts);
        world().step();
        EXPECT_EQ(contents(bag), c.after) << c.bag;
        // Controller and bag both go before the next row, so each row starts with a fresh pair.
        world().destroyImmediate(gc.object());
        world().destroyImmediate(bag.object());
    }
}

TEST_F(ControllerTest, NotificationShowsForTwoSecondsFromTheFirstNotice) {
    Inventory& bag = panel(1, 1);
    GameController& gc = controller(bag);
    dw::SceneObject& title = world().createObject("Title");
    dw::SceneObject& text = world().createObject("Text");
    gc.NotifcationTitleText = &title.addComponent<dw::Text>();
    gc.NotifcationText = &text.addComponent<dw::Text>();

    gc.Custome_Notification_Pannel("Sorry", "Not enough resources to craft ");
    advance(1.0f);
    // The second notice arrives at one second and replaces the texts, but does not restart the
    // countdown. The panel therefore closes at two seconds, when this notice is only one second
    // old.
    gc.InventoryFullDialoug();
    EXPECT_EQ(gc.NotifcationTitleText->text(), "ALERT");
    EXPECT_EQ(gc.NotifcationText->text(), "InventoryFull....!");
    EXPECT_TRUE(gc.ItemCraftNotificationdlg->activeSelf());
    advance(1.0f);
    EXPECT_FALSE(gc.ItemCraftNotificationdlg->activeSelf()) << "the first notice's timer closes it";
}
