/*
 * Plays the crafting grid in a running world: stacks are written into its slots, a frame passes,
 * and the tests check which results are offered, how the arrows choose among them, and what
 * collecting or closing does to the stacks. Ingredients leave the grid only when the bag accepts
 * the result, and stacks left in a closing grid go to the bag or, failing that, to the ground.
 * Changes to the grid need a frame before the result list can be relied on, so tests step the
 * world between filling and acting.
 */
#include "interaction_fixture.h"

class CraftingTest : public InteractionTest {
protected:
    // Bag and grid are both open before each test body; a test that needs the grid shut closes it
    // itself.
    void SetUp() override {
        InteractionTest::SetUp();
        hud.bag->openInventory();
        hud.craft->openInventory();
        world().step();
        craft = hud.craft->object().getComponent<CraftSystem>();
        result = hud.resultSlot->getComponent<CraftResultSlot>();
    }
    // The name of the shown result, or "" when none is shown.
    std::string shownResult() {
        // The frame lets the result catch up with stacks just placed or removed, so callers may
        // ask straight after fill or drag.
        world().step();
        dw::SceneObject* shown = result->resultObject();
        if (!shown || !shown->activeSelf()) return "";
        return shown->getComponent<ItemOnObject>()->item->itemName;
    }
    // Both point to components of the scene's objects and are fetched anew for each test, not
    // owned here.
    CraftSystem* craft = nullptr;
    CraftResultSlot* result = nullptr;
};

TEST_F(CraftingTest, AResultNeedsEveryIngredientAnywhereInTheGridAndCollectingConsumesThem) {
    fill(*hud.craft, "-, -, Wood 3, -, -, -, -, Stone 1");
    EXPECT_EQ(shownResult(), "Rope");
    ASSERT_EQ(craft->possibleItems.size(), 2u);  // three Wood also make planks

    // Rope takes two Wood and one Stone: Wood 3 becomes Wood 1 and the Stone slot is emptied.
    click(*result->resultObject(), kSecondary);
    world().step();
    EXPECT_EQ(contents(*hud.craft), "-, -, Wood 1, -, -, -, -, -, -");
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemName, "Rope");
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemValue, 1);
    EXPECT_EQ(result->temp, 0);
}

// Plank needs two Wood, which a single stack of 2 covers; collecting uses up that stack and yields
// 3 planks.
TEST_F(CraftingTest, OneStackMaySatisfyTwoIngredients) {
    fill(*hud.craft, "Wood 2");
    EXPECT_EQ(shownResult(), "Plank");
    EXPECT_EQ(craft->possibleItems.at(0)->itemValue, 3);
    click(*result->resultObject(), kSecondary);
    world().step();
    EXPECT_FALSE(itemAt(*hud.craft, 0));
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemValue, 3);
}

// With Rope at index 0 and Plank at 1, stepping right from the last wraps to the first, and left
// from the first wraps to the last.
TEST_F(CraftingTest, TheArrowsCycleThroughThePossibleResults) {
    fill(*hud.craft, "Wood 3, Stone 1");
    EXPECT_EQ(shownResult(), "Rope");
    click(*hud.rightArrow);
    EXPECT_EQ(shownResult(), "Plank");
    click(*hud.rightArrow);
    EXPECT_EQ(shownResult(), "Rope");
    click(*hud.leftArrow);
    EXPECT_EQ(shownResult(), "Plank");
}

TEST_F(CraftingTest, TheLeftArrowWithOneResultStaysOnIt) {
    fill(*hud.craft, "Wood 2");
    // Plank must already be listed when the arrow is pressed; otherwise this would test an empty
    // list.
    world().step();
    click(*hud.leftArrow);
    EXPECT_EQ(result->temp, 0);
    EXPECT_EQ(shownResult(), "Plank");
}

TEST_F(CraftingTest, ASelectionOutsideThePossibleResultsShowsNothing) {
    click(*hud.leftArrow);  // no result at all
    EXPECT_EQ(shownResult(), "");
    fill(*hud.craft, "Wood 3, Stone 1");
    world().step();
    click(*hud.rightArrow);  // from nothing shown to the first result
    EXPECT_EQ(shownResult(), "Rope");
    click(*hud.rightArrow);
    EXPECT_EQ(shownResult(), "Plank");
    // The stone taken out by hand leaves only one result; the selection is past it.
    drag(*itemAt(*hud.craft, 1), slot(*hud.bag, 0));
    EXPECT_EQ(shownResult(), "");
    // Plank has moved from index 1 to 0, so the arrow must bring a stale selection back into the
    // list.
    click(*hud.rightArrow);
    EXPECT_EQ(shownResult(), "Plank");
}

// The bag's 25 slots are all taken, so only Wood finds room, 5 + 3 in slot 24; Log and Sand have
// no stack to join.
TEST_F(CraftingTest, ClosingTheGridReturnsItsStacksAndWhatTheBagCannotTakeGoesToTheGround) {
    fill(*hud.bag, "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, "
                   "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, "
                   "Stone 1, Stone 1, Stone 1, Stone 1, Wood 5");
    fill(*hud.craft, "Wood 3, Log 2, Sand 4");
    world().step();
    craft->backToInventory();
    world().step();
    EXPECT_EQ(stackAt(*hud.bag, 24)->itemValue, 8);  // merged
    EXPECT_EQ(pickups(), (std::vector<std::string>{"Log 2", "Sand 4"}));
    for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(itemAt(*hud.craft, i));
}

TEST_F(CraftingTest, AWorkingStationOpensTheGridWithinReachAndClosesItBeyond) {
    // SetUp opened the grid, so it is shut here to make the key press what opens it.
    hud.craft->closeInventory();
    dw::SceneObject* station = nullptr;
    {
        // The bench gets its grid and key inside the scope, before the first frame runs it.
        dw::World::ConstructionScope scope(world());
        station = &world().createObject("Workbench");
        auto& bench = station->addComponent<WorkingStation>();
        bench.craftSystem = &hud.craft->object();
        bench.openInventory = "E";
    }
    world().step();
    pressKey("E");
    ASSERT_TRUE(hud.craft->object().activeSelf());
    fill(*hud.craft, "Log 2");
    world().step();
    // Walking away closes the grid without a key press, and the logs must return to the bag just
    // the same.
    player->setPosition({10.0f, 0.0f, 0.0f});
    world().step();
    EXPECT_FALSE(hud.craft->object().activeSelf());
    EXPECT_EQ(stackAt(*hud.bag, 0)->itemName, "Log");
}

// 25 stacks of Stone leave no slot for planks, so the click must change neither side: Wood stays
// at 2 and no Plank enters the bag.
TEST_F(CraftingTest, AResultTheBagCannotTakeKeepsItsIngredients) {
    fill(*hud.bag, "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, "
                   "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, "
                   "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1");
    fill(*hud.craft, "Wood 2");
    EXPECT_EQ(shownResult(), "Plank");
    click(*result->resultObject(), kSecondary);
    world().step();
    EXPECT_EQ(stackAt(*hud.craft, 0)->itemValue, 2);
    EXPECT_EQ(hud.bag->getItemObjectByName(*m_database->getItemByName("Plank")), nullptr);
}
