/*
 * Covers what a click, a hover or a title-bar drag does: equipping, consuming, selecting for split
 * or drop, tooltips and moving a panel. Secondary clicks act on the item, while primary clicks
 * select it and decide which buttons show. Some checks come straight after the click and so demand
 * an immediate effect; those on removed or exchanged items wait for a step.
 */
#include "interaction_fixture.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Cap is of the Head type and the first equipment slot takes it, although the equipment panel was
// not opened. The item has to leave the bag, not be copied.
TEST_F(InteractionTest, ASecondaryClickPutsGearIntoTheEmptySlotOfItsCategory) {
    hud.bag->openInventory();
    fill(*hud.bag, "Cap");
    world().step();
    click(*itemAt(*hud.bag, 0), kSecondary);
    world().step();
    EXPECT_EQ(events, std::vector<std::string>{"equip Cap"});
    ASSERT_TRUE(stackAt(*hud.equipment, 0));
    EXPECT_EQ(stackAt(*hud.equipment, 0)->itemName, "Cap");
    EXPECT_FALSE(itemAt(*hud.bag, 0));
}

TEST_F(InteractionTest, ASecondaryClickOverAnOccupiedSlotSwapsAndAnnouncesBoth) {
    hud.bag->openInventory();
    fill(*hud.bag, "Cap");
    fill(*hud.equipment, "Helmet");
    world().step();
    click(*itemAt(*hud.bag, 0), kSecondary);
    world().step();
    // The click path announces the new piece before the old one, unlike a drag between the panels
    // and unlike a weapon of the kit.
    EXPECT_EQ(events, (std::vector<std::string>{"equip Cap", "unequip Helmet"}));
    EXPECT_EQ(stackAt(*hud.equipment, 0)->itemName, "Cap");
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemName, "Helmet");
}

TEST_F(InteractionTest, ABackpackOverABackpackOnlyAnnouncesTheNewOne) {
    hud.bag->openInventory();
    fill(*hud.bag, "Bag10");
    // Seven dashes place the backpack at index 7, the slot that takes backpacks.
    fill(*hud.equipment, "-, -, -, -, -, -, -, Bag24");
    world().step();
    click(*itemAt(*hud.bag, 0), kSecondary);
    world().step();
    ASSERT_FALSE(events.empty());
    // No "unequip Bag24" may appear, although the old backpack is replaced. Other gear announces
    // both sides of an exchange.
    EXPECT_EQ(events, std::vector<std::string>{"equip Bag10"});
}

TEST_F(InteractionTest, ConsumingTakesOneUnitAndTheLastOneTakesTheItem) {
    hud.bag->openInventory();
    fill(*hud.bag, "Apple 3, Apple 1");
    world().step();
    click(*itemAt(*hud.bag, 0), kSecondary);
    EXPECT_EQ(events, std::vector<std::string>{"consume Apple"});
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemValue, 2);
    // The item's second child carries the amount label. It is read without a step, so the label
    // must change together with the value, from 3 to 2.
    EXPECT_EQ(itemAt(*hud.bag, 0)->child(1)->getComponent<dw::Text>()->text(), "2");

    // Taking the only unit would leave 0, so the whole object goes. The check waits for a step
    // before it looks at the slot.
    click(*itemAt(*hud.bag, 1), kSecondary);
    world().step();
    EXPECT_FALSE(itemAt(*hud.bag, 1));
}

TEST_F(InteractionTest, ClicksThatNeverConsume) {
    hud.bag->openInventory();
    hud.equipment->openInventory();
    fill(*hud.bag, "Shells 5, Apple 3");
    fill(*hud.equipment, "Cap");
    world().step();
    // Three different reasons to refuse are tried in one go, and the unchanged amounts show that
    // nothing was used up silently.
    click(*itemAt(*hud.bag, 0), kSecondary);  // ammunition of the kit
    click(*itemAt(*hud.bag, 1));              // a primary click
    click(*itemAt(*hud.equipment, 0), kSecondary);  // inside the equipment panel
    world().step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemValue, 5);
    EXPECT_EQ(stackAt(*hud.bag, 1)->itemValue, 3);
    EXPECT_EQ(stackAt(*hud.equipment, 0)->itemName, "Cap");
}

TEST_F(InteractionTest, ConsumingAMirroredItemLowersBothCopies) {
    hud.bag->openInventory();
    fill(*hud.bag, "Apple 2");
    world().step();
    drag(*itemAt(*hud.bag, 0), slot(*hud.hotbar, 0));
    world().step();
    ASSERT_TRUE(stackAt(*hud.bag, 0));
    // The click lands on the hotbar copy only. Both copies must go from 2 to 1, and the next click
    // must remove both, or a used-up apple would live on in the bag.
    click(*itemAt(*hud.hotbar, 0), kSecondary);
    EXPECT_EQ(stackAt(*hud.hotbar, 0)->itemValue, 1);
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemValue, 1);
    click(*itemAt(*hud.hotbar, 0), kSecondary);
    world().step();
    EXPECT_FALSE(itemAt(*hud.hotbar, 0));
    EXPECT_FALSE(itemAt(*hud.bag, 0));
}

TEST_F(InteractionTest, PressingAStackSelectsItForSplitAndDrop) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 5, Stone 1");
    world().step();
    // Starts from a value other than zero, so the later check proves that selecting a stack resets
    // the split amount.
    controller->splitPart = 3;
    click(*itemAt(*hud.bag, 0));
    // Specification and object must both belong to the pressed stack, because the split and drop
    // buttons work on this selection and not on the pointer's position.
    EXPECT_EQ(controller->_SplitItemSpecfication, stackAt(*hud.bag, 0));
    EXPECT_EQ(controller->_SplitItemDelete.get(), itemAt(*hud.bag, 0));
    EXPECT_TRUE(hud.dropButton->activeSelf());
    EXPECT_TRUE(hud.splitButton->activeSelf());
    EXPECT_EQ(hud.splitTotalText->text(), "/5");
    EXPECT_EQ(hud.splitAdditionText->text(), "0");
    EXPECT_EQ(controller->splitPart, 0);

    click(*itemAt(*hud.bag, 1));
    EXPECT_TRUE(hud.dropButton->activeSelf());
    // A single unit cannot be divided, so only dropping is offered. The button was visible a
    // moment ago, so this also proves that it gets hidden again.
    EXPECT_FALSE(hud.splitButton->activeSelf());
}

TEST_F(InteractionTest, HoveringAnItemShowsItsTooltip) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 5");
    world().step();
    EXPECT_FALSE(hud.tooltip->isShown());
    // A move alone is enough: no press and no step are needed for the tooltip to show, or to
    // vanish below.
    pointer().pointerMove(at(*itemAt(*hud.bag, 0)));
    ASSERT_TRUE(hud.tooltip->isShown());
    EXPECT_EQ(hud.tooltip->tooltipTextName->text(), "Log");
    EXPECT_EQ(hud.tooltip->tooltipTextDesc->text(), "Log desc");
    EXPECT_EQ(hud.tooltip->tooltipImageIcon->sprite(), "Items/Log");
    pointer().pointerMove(overTheWorld());
    EXPECT_FALSE(hud.tooltip->isShown());
}

TEST_F(InteractionTest, DraggingATitleBarMovesItsPanel) {
    hud.bag->openInventory();
    world().step();
    dw::SceneObject& title = *hud.bag->object().child(0)->child(1);
    const glm::vec2 before = at(hud.bag->object());
    // The title is grabbed at its own centre, not the panel's. The panel must move by the same 90
    // and -60 pixels and not jump to the pointer.
    dragTo(at(title), at(title) + glm::vec2(90.0f, -60.0f));
    EXPECT_NEAR(at(hud.bag->object()).x - before.x, 90.0f, 0.01f);
    EXPECT_NEAR(at(hud.bag->object()).y - before.y, -60.0f, 0.01f);
}

TEST_F(InteractionTest, AKitWeaponOverAnotherUnequipsTheOldOneFirst) {
    // Turns the second equipment slot into a weapon slot before the panel is filled, so that
    // Crossbow and Rifle compete for it.
    hud.equipment->object().getComponent<EquipmentSystem>()->itemTypeOfSlots[1] = ItemType::Kit_Weapon;
    hud.bag->openInventory();
    fill(*hud.bag, "Rifle");
    fill(*hud.equipment, "-, Crossbow");
    world().step();
    click(*itemAt(*hud.bag, 0), kSecondary);
    world().step();
    EXPECT_EQ(events, (std::vector<std::string>{"unequip Crossbow", "equip Rifle"}));
    EXPECT_EQ(stackAt(*hud.equipment, 1)->itemName, "Rifle");
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemName, "Crossbow");
}

TEST_F(InteractionTest, TheSplitButtonsSplitTheSelectedStack) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 5");
    world().step();
    click(*itemAt(*hud.bag, 0));
    click(*hud.splitPlusButton);
    click(*hud.splitPlusButton);
    EXPECT_EQ(hud.splitAdditionText->text(), "2");
    click(*hud.splitButton);
    EXPECT_EQ(controller->splitPart, 0);
    world().step();
    // Two units are split off a stack of 5, which leaves 3 and a new stack of 2. The first 12
    // characters are exactly "Log 3, Log 2".
    EXPECT_EQ(contents(*hud.bag).substr(0, 12), "Log 3, Log 2");
}
