/*
 * Follows the effects that items and keys have on the player: maxima raised by gear, values
 * restored by food, a bag resized by a backpack, and panels opened by keys. Clicks, drags and key
 * presses start most of these changes, and the results are read from the player's inventory
 * component, the panels and the saved values. Several tests go there and back again, to show that
 * an effect is undone as well as applied.
 */
#include "interaction_fixture.h"

#include "persistence/slot_keys.h"

TEST_F(InteractionTest, GearMovesTheMaximaWhileWorn) {
    hud.bag->openInventory();
    hud.equipment->openInventory();
    fill(*hud.bag, "Cap");
    world().step();
    click(*itemAt(*hud.bag, 0), dw::PointerButton::Secondary);
    // Cap carries Health 20 and Armor 5, so the maxima go from 100 to 120 and from 0 to 5. This is
    // checked before a step, so the change must come with the click itself.
    EXPECT_FLOAT_EQ(owner->maxHealth, 120.0f);
    EXPECT_FLOAT_EQ(owner->maxArmor, 5.0f);
    world().step();
    drag(*itemAt(*hud.equipment, 0), slot(*hud.bag, 2));
    world().step();
    EXPECT_EQ(events, (std::vector<std::string>{"equip Cap", "unequip Cap"}));
    // Taking the cap off must remove exactly what it added. A bonus counted twice or left in place
    // would show here.
    EXPECT_FLOAT_EQ(owner->maxHealth, 100.0f);
    EXPECT_FLOAT_EQ(owner->maxArmor, 0.0f);
}

// Without a scene's food rules every unit is used and announced, and the announcement alone
// moves the statistics.
TEST_F(InteractionTest, ConsumingRaisesCurrentValuesUpToTheMaximumAndIsSavedWithTheFrame) {
    inventory::setHost(nullptr);
    hud.bag->openInventory();
    fill(*hud.bag, "Potion 2");
    world().step();
    ASSERT_FLOAT_EQ(owner->currentHealth, 60.0f);
    click(*itemAt(*hud.bag, 0), dw::PointerButton::Secondary);
    // A potion gives 50, and 60 + 50 = 110 is cut to the maximum of 100.
    EXPECT_FLOAT_EQ(owner->currentHealth, 100.0f);
    world().step();
    // The saved value is read only after the step, since the save is made with the frame. One of
    // the two potions is left.
    EXPECT_NE(persistence::SlotKeys::getString("DataInventory").find("\"itemValue\":1"), std::string::npos);
}

TEST_F(InteractionTest, ABackpackResizesTheBagAndTakingItOffRestoresTwelveSlots) {
    hud.bag->openInventory();
    hud.equipment->openInventory();
    fill(*hud.bag, "Bag24, Log 1, -, Stone 2");
    world().step();
    drag(*itemAt(*hud.bag, 0), slot(*hud.equipment, 7));
    world().step();
    EXPECT_EQ(hud.bag->width, 6);
    EXPECT_EQ(hud.bag->height, 4);
    EXPECT_EQ(hud.bag->slots().size(), 24u);
    // Lifting the backpack leaves gaps around the two stacks. They are closed up before the
    // resize, so the log and the stone take the first two slots; the 16 characters cover just
    // those two.
    EXPECT_EQ(contents(*hud.bag).substr(0, 16), "Log 1, Stone 2, ");  // compacted first

    drag(*itemAt(*hud.equipment, 7), slot(*hud.bag, 5));
    world().step();
    // Without a backpack the bag is 4 by 3, not the 5 by 5 it had at the start of the test.
    EXPECT_EQ(hud.bag->width, 4);
    EXPECT_EQ(hud.bag->height, 3);
    EXPECT_EQ(hud.bag->slots().size(), 12u);
}

TEST_F(InteractionTest, StacksBeyondABackpacksSlotsLeaveTheBagForTheGround) {
    hud.bag->openInventory();
    fill(*hud.bag, "Wood 1, Stone 2, Log 3, Sand 4, Apple 5, Coconut 6, Leather 7, Screw 8, Berry 1, Helmet 1, "
                   "Ring 1, Potion 2");
    world().step();
    // Twelve stacks meet a limit of 10, so the last two in slot order, Ring and Potion, go to the
    // ground with their amounts intact.
    owner->changeInventorySize(10);
    world().step();
    EXPECT_EQ(pickups(), (std::vector<std::string>{"Ring 1", "Potion 2"}));
    hud.bag->updateItemList();
    EXPECT_EQ(hud.bag->ItemsInInventory.size(), 10u);
    EXPECT_EQ(hud.bag->width * hud.bag->height, 25);  // no bag comes in 10 slots
}

TEST_F(InteractionTest, WithoutABagLevelTheFirstBagPanelIsTheBag) {
    // States the premise: with a saved level another panel might be chosen.
    EXPECT_FALSE(persistence::SlotKeys::has("BagPack"));
    EXPECT_EQ(owner->inventory.get(), &hud.bag->object());
    EXPECT_EQ(owner->mainInventory.get(), hud.bag);
}

TEST_F(InteractionTest, KeysOpenAndCloseThePanels) {
    ASSERT_FALSE(hud.bag->object().activeSelf());
    pressKey("I");
    EXPECT_TRUE(hud.bag->object().activeSelf());
    pressKey("C");
    EXPECT_TRUE(hud.equipment->object().activeSelf());
    pressKey("C");
    EXPECT_FALSE(hud.equipment->object().activeSelf());

    pressKey("B");
    ASSERT_TRUE(hud.craft->object().activeSelf());
    // Closing the crafting panel must not strand its ingredients, so the log moves to the bag,
    // which is still open from the first key.
    fill(*hud.craft, "Log 3");
    world().step();
    pressKey("B");
    EXPECT_FALSE(hud.craft->object().activeSelf());
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemName, "Log");
    world().step();
    // The crafting slot is checked one step later than the bag. The log must end up in one place
    // only.
    EXPECT_FALSE(itemAt(*hud.craft, 0));
}

TEST_F(InteractionTest, AHotbarKeyUsesTheItemInItsSlot) {
    // The panels stay closed here, so the keys have to work without an open bag. Shells are
    // ammunition, so the second key leaves their 4 untouched and announces nothing.
    fill(*hud.hotbar, "Apple 3, Shells 4");
    world().step();
    pressKey("1");
    pressKey("2");
    EXPECT_EQ(events, std::vector<std::string>{"consume Apple"});
    EXPECT_EQ(stackAt(*hud.hotbar, 0)->itemValue, 2);
    EXPECT_EQ(stackAt(*hud.hotbar, 1)->itemValue, 4);
}
