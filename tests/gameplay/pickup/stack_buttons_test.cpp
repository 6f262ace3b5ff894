// The buttons of the selected stack: eating and drinking, deleting, dropping into the world and
// splitting, pressed through the pointer.
#include "pickup_fixture.h"

namespace {

using persistence::SlotKeys;

// Adds a way to select a stack as a player would, through the pointer, and to tell whether its
// buttons are showing. Selecting forces the consume and delete buttons on, so a later finding that
// none of the four is shown means the action under test hid them.
class StackButtonsTest : public PickupFixture {
protected:
    // Opens the bag and presses the stack in a slot, which selects it for the item buttons.
    void select(std::size_t slot) {
        // Opens the bag just when it is closed, so a test may select twice in a row without
        // disturbing a bag that is already open.
        if (!bag().object().activeSelf()) gc().ActiveInventoryDlg();
        dw::SceneObject* itemObject = bag().slots().at(slot)->child(0);
        ASSERT_NE(itemObject, nullptr);
        // The press goes to the first child of the item object, while the selection recorded by
        // the controller is the item object itself.
        ui().click(*itemObject->child(0));
        world().step();
        ASSERT_EQ(gc()._SplitItemDelete.get(), itemObject) << "the press selected the stack";
        // The consume and delete buttons of the bag are shown by the item's own click handler.
        bag().object().child(3)->setActive(true);
        bag().object().child(4)->setActive(true);
    }
    // True as soon as one of the four buttons shows, so expecting false is the strong check:
    // split, drop, consume and delete must be hidden together.
    bool stackButtonsShown() {
        return gc().SplitItem_Button->activeSelf() || gc().DropItem_Button->activeSelf() ||
               bag().object().child(3)->activeSelf() || bag().object().child(4)->activeSelf();
    }
    void pressTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) press(name);
    }
};

// One press of the consume button: the stack and vitals before it, and the count, vitals and sound
// expected after it. Low hunger and thirst are good, high health is good.
struct Meal {
    const char* item;
    std::int32_t count;
    float hunger, thirst, health;
    std::int32_t countAfter;  // 0: the stack is gone
    float hungerAfter, thirstAfter, healthAfter;
    const char* sound;  // the one-shot heard, or nullptr
};

class MealTest : public StackButtonsTest, public ::testing::WithParamInterface<Meal> {};

// A unit is spent when the food brings a real gain, in any vital it serves. Otherwise the count
// stays and there is no sound, though a nearly satisfied hunger or thirst is still brought to 0.
TEST_P(MealTest, ConsumeUsesAUnitOnlyWhenItHelps) {
    const Meal& m = GetParam();
    build();
    fill(std::string(m.item) + " " + std::to_string(m.count));
    vitals().setHungerPoints(m.hunger);
    vitals().setThirstPoints(m.thirst);
    vitals().setHitPoints(m.health);
    select(0);
    press("ConsumeControl");
    EXPECT_FLOAT_EQ(vitals().hungerPoints(), m.hungerAfter);
    EXPECT_FLOAT_EQ(vitals().thirstPoints(), m.thirstAfter);
    EXPECT_FLOAT_EQ(vitals().hitPoints(), m.healthAfter);
    EXPECT_EQ(contents(), m.countAfter ? std::string(m.item) + " " + std::to_string(m.countAfter) + ", -, -, -, -"
                                       : std::string("-, -, -, -, -"));
    // Both sounds are counted in each case, so a meal with the wrong sound fails as well as a
    // silent one; a null sound expects zero of both.
    EXPECT_EQ(oneShots("sounds/Eating"), m.sound && std::string(m.sound) == "sounds/Eating" ? 1u : 0u);
    EXPECT_EQ(oneShots("sounds/Drinking"), m.sound && std::string(m.sound) == "sounds/Drinking" ? 1u : 0u);
    // What the split controls show depends on the units left. None left hides the four buttons,
    // two or more show the new total, such as "/3" after eating one of four, and a single unit
    // cannot be divided, so its split button goes.
    if (m.countAfter == 0) {
        EXPECT_FALSE(stackButtonsShown()) << "the last unit takes the stack's buttons with it";
    } else if (m.countAfter >= 2) {
        EXPECT_EQ(gc().Split_totalText->text(), "/" + std::to_string(m.countAfter));
    } else {
        EXPECT_FALSE(gc().SplitItem_Button->activeSelf());
    }
}

// The rows fix the strength of the foods. An apple takes 5 off hunger and gives 5 health, as 50 to
// 45 and 90 to 95 show; a coconut takes 5 off thirst. Cooked meat takes 50 off hunger and 20 off
// thirst and gives 50 health: 70, 50, 20 become 20, 30, 70. Results stop at 0 and 100.
INSTANTIATE_TEST_SUITE_P(
    Foods, MealTest,
    ::testing::Values(
        // Hunger 3, full health: one apple, and hunger ends at 0, not -2.
        Meal{"Apple", 4, 3, 0, 100, 3, 0, 0, 100, "sounds/Eating"},
        // Hunger 1, full health: nothing to gain, no apple used, no sound; hunger becomes 0.
        Meal{"Apple", 4, 1, 0, 100, 4, 0, 0, 100, nullptr},
        Meal{"Apple", 3, 50, 0, 90, 2, 45, 0, 95, "sounds/Eating"},
        Meal{"Apple", 2, 0, 0, 99, 1, 0, 0, 100, "sounds/Eating"},
        Meal{"Coconut", 5, 0, 30, 100, 4, 0, 25, 100, "sounds/Drinking"},
        Meal{"Coconut", 5, 40, 2, 50, 5, 40, 0, 50, nullptr},
        // Cooked meat at hunger 0, thirst 10, full health: used for the thirst; thirst -20 is 0.
        Meal{"CookedMeat", 2, 0, 10, 100, 1, 0, 0, 100, "sounds/Eating"},
        Meal{"CookedMeat", 2, 70, 50, 20, 1, 20, 30, 70, "sounds/Eating"},
        Meal{"CookedMeat", 1, 0, 0, 100, 1, 0, 0, 100, nullptr},
        // The last unit: the slot empties.
        Meal{"Apple", 1, 30, 0, 100, 0, 25, 0, 100, "sounds/Eating"},
        Meal{"Wood", 3, 50, 50, 50, 3, 50, 50, 50, nullptr}));

TEST_F(StackButtonsTest, TheLastUnitIsEatenOnce) {
    build();
    fill("Apple 1");
    vitals().setHungerPoints(50);
    select(0);
    // Called directly instead of through the button, so that no frame passes between the two
    // calls. A second helping would bring hunger to 40 instead of 45.
    gc().HandleConsumeItems("Consume");
    gc().HandleConsumeItems("Consume");  // the same frame: the stack is already gone
    EXPECT_FLOAT_EQ(vitals().hungerPoints(), 45);
    world().step();
    EXPECT_EQ(contents(), "-, -, -, -, -");
    EXPECT_EQ(oneShots("sounds/Eating"), 1u);
}

TEST_F(StackButtonsTest, ConsumeHidesTheTutorialArrowsUntilTheTutorialIsDone) {
    build();
    dw::SceneObject& bagArrow = world().createObject("InvArrowTutorial");
    dw::SceneObject& consumeArrow = world().createObject("ConArrowTutorial");
    gc().InvArrowTutorial = &bagArrow;
    gc().ConArrowTutorial = &consumeArrow;
    fill("Apple 3");
    select(0);
    press("ConsumeControl");
    EXPECT_TRUE(bagArrow.activeSelf()) << "the tutorial is done in this fixture";
    // The arrows depend on this key. With it present the first press left the bag arrow showing;
    // with it gone the same press hides both.
    SlotKeys::remove("Tutorial2");
    press("ConsumeControl");
    EXPECT_FALSE(bagArrow.activeSelf());
    EXPECT_FALSE(consumeArrow.activeSelf());
}

TEST_F(StackButtonsTest, DeleteRemovesTheStackForGoodAndTheFrameEndSavesIt) {
    build();
    fill("Wood 7, Stone 2");
    // Writes the bag to the save first. Without the wood in the saved text beforehand, its absence
    // at the end would prove nothing.
    world().step();
    ASSERT_NE(SlotKeys::getString("DataInventory").find("\"Wood\""), std::string::npos);
    select(0);
    press("DeleteControl");
    EXPECT_EQ(contents(), "-, Stone 2, -, -, -");
    EXPECT_FALSE(stackButtonsShown());
    EXPECT_EQ(SlotKeys::getString("DataInventory").find("\"Wood\""), std::string::npos);
}

TEST_F(StackButtonsTest, DroppedStackLiesAtTheDropPointAndComesBackWhole) {
    buildWithZone();
    fill("Wood 7, Stone 2");
    select(0);
    press("Drop");
    EXPECT_EQ(contents(), "-, Stone 2, -, -, -");
    EXPECT_FALSE(stackButtonsShown());
    // The dropped object bears the item's name, and no other object called "Wood" was made in this
    // test.
    dw::SceneObject* dropped = world().find("Wood");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->position(), gc().DropItemTransform->position());
    auto* pickup = dropped->getComponent<PickUpItem>();
    ASSERT_NE(pickup, nullptr);
    ASSERT_TRUE(pickup->item);
    // The pickup carries the stack itself with its count, which is how seven units come back from
    // one object.
    EXPECT_EQ(pickup->item->itemValue, 7);
    advance(1.0f);
    EXPECT_EQ(SlotKeys::getString("DataInventory").find("\"Wood\""), std::string::npos);

    // A counted reference notices when its object is destroyed and then tests false; the plain
    // pointer could not be asked after the pickup.
    const dw::Ref<dw::SceneObject> lying = dropped;
    moveTo(*dropped, kInReach);
    press("Pickup");
    EXPECT_FALSE(lying) << "a stack put down in play leaves the world once picked up";
    EXPECT_EQ(contents(), "Wood 7, Stone 2, -, -, -");
}

TEST_F(StackButtonsTest, StackWithoutAWorldModelIsNotDropped) {
    build();
    fill("Wood 7");
    // Takes the model away from this one stack before it is selected. Dropping must then keep the
    // stack in the bag, or the seven units would be lost with nothing on the ground to show for
    // them.
    bag().slots()[0]->child(0)->getComponent<ItemOnObject>()->item->itemModel = {};
    select(0);
    press("Drop");
    EXPECT_EQ(contents(), "Wood 7, -, -, -, -");
    EXPECT_EQ(world().find("Wood"), nullptr);
}

TEST_F(StackButtonsTest, SplitKeepsAtLeastOneUnitBehind) {
    build();
    fill("Wood 5");
    select(0);
    // The count is already 0 here, so this checks that "Min" does not go below it.
    press("SplitMin");
    EXPECT_EQ(gc().Split_additionText->text(), "0");
    // One press more than can count: for a stack of 5 the highest part is 4, so the fifth press
    // changes nothing and the split leaves 1 behind.
    pressTimes("SplitPlus", 5);
    EXPECT_EQ(gc().Split_additionText->text(), "4") << "\"Plus\" stops one short of the stack";
    press("Split");
    EXPECT_EQ(contents(), "Wood 1, Wood 4, -, -, -");
    EXPECT_EQ(gc().splitPart, 0);
    EXPECT_EQ(gc().Split_additionText->text(), "0");
    EXPECT_FALSE(gc().SplitItem_Button->activeSelf());
}

TEST_F(StackButtonsTest, ANewSelectionStartsTheCountAgain) {
    build();
    fill("Wood 10, Stone 3");
    select(0);
    pressTimes("SplitPlus", 4);
    // A count of 4 carried over from the wood would exceed the 3 stones. The selection sets it to
    // 0, and splitting off 0 leaves the bag as it is.
    select(1);
    EXPECT_EQ(gc().Split_additionText->text(), "0");
    press("Split");
    EXPECT_EQ(contents(), "Wood 10, Stone 3, -, -, -");
}

TEST_F(StackButtonsTest, SplitIntoAFullBagChangesNothing) {
    bagWidth = 2;
    build();
    fill("Wood 10, Stone 3");
    // Both slots are taken, so the part of 3 has no slot to go to. The units must stay in the wood
    // stack, and the chosen count is dropped along with the attempt.
    select(0);
    pressTimes("SplitPlus", 3);
    press("Split");
    EXPECT_EQ(title(), "ALERT");
    EXPECT_EQ(contents(), "Wood 10, Stone 3");
    EXPECT_EQ(gc().Split_additionText->text(), "0");
}

TEST_F(StackButtonsTest, ACountChosenBeforeEatingCannotEmptyTheStack) {
    build();
    fill("Apple 5");
    vitals().setHungerPoints(50);
    select(0);
    // Four of five is allowed when it is chosen, but the apple eaten next leaves exactly four.
    // Splitting off four would then leave an empty stack behind, so the split is refused and the
    // count returns to 0.
    pressTimes("SplitPlus", 4);
    press("ConsumeControl");
    press("Split");
    EXPECT_EQ(contents(), "Apple 4, -, -, -, -");
    EXPECT_EQ(gc().Split_additionText->text(), "0");
}

} // namespace
