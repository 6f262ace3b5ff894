// Crafting from the bag: the tally, the recipe panel, paying for a recipe, its result and the
// messages that tell why not, all pressed through the panel's buttons.
#include "gameplay/crafting/controller_fixture.h"
#include "gameplay/game_controller_crafting_recipes.h"

namespace {

using persistence::SlotKeys;

// Drives the crafting panel the way a player does and compares the bag, the panel texts, the
// notice and the slot keys with literal expectations. A test sets bagWidth if it needs another
// number of slots, builds the scene at a mission, fills the bag from a text such as "Wood 5, Stone
// 3", chooses a recipe and presses "Craft". Bulk recipes also need a quantity from "Plus" before
// the craft button works. Payment shows in the bag at once, while the success notice waits for the
// fill bar, so tests either read straight after the press or advance a second first.
constexpr const char* kGate = "First Complete Level then craft ....!";
// The blank at the end is part of the expected text, as it is in kOnce and kClothesGate. Messages
// are compared whole, so trimming it here makes the attempts that expect it fail.
constexpr const char* kResources = "Not enough resources to craft ";
constexpr const char* kOwned = "You already have this Item";
constexpr const char* kOnce = "You can Craft one time only ";
constexpr const char* kClothesGate = "You can Craftit after Level 21 ";
constexpr const char* kWellDone = "Your Crafting is Complete.";

class CraftingTest : public ControllerFixture {
protected:
    // Opens the crafting panel (when closed) and presses a recipe button.
    void choose(const std::string& recipe) {
        // Several tests choose one recipe after another in the same scene, so the panel is opened
        // only if it is not showing yet.
        if (!gc().CraftDlg->activeSelf()) gc().CraftPanelActive();
        press(recipe);
    }
    // Zero times presses nothing, which lets the attempt table use one path for bulk recipes and
    // for those without a quantity.
    void pressTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) press(name);
    }
    bool craftEnabled() { return control("Craft").interactable(); }
    // The tally is working space for one choice: a recipe press must leave all twelve counters at
    // zero, or the next count would start from old amounts.
    void expectCountersZero() {
        for (const char* name : {"Bread", "Wood", "Stone", "Rope", "Rawhide", "Metal", "Fiber", "Leather",
                                 "Thickclothes", "WoodBoard", "Screw", "Meat"}) {
            EXPECT_EQ(*gameplay::counterFor(gc(), name), 0) << name;
        }
    }
};

// Counts three bags directly through CountTotalitems, then checks that pressing a recipe also ends
// with an empty tally.
TEST_F(CraftingTest, TallyAddsStacksByExactNameAndEveryTallyEndsAtZero) {
    bagWidth = 6;
    build(5);
    struct Case {
        const char* bag;
        // Holds only the items with a count above zero; a tallied name missing from the map is
        // expected to be 0.
        std::map<std::string, std::int32_t> counted;
    };
    const Case cases[] = {
        {"Wood 4, Wood 6, Stone 2", {{"Wood", 10}, {"Stone", 2}}},
        // Only the item "Thickclothes" is tallied; a stack named like the recipe is not.
        {"Thickclothes 3, ThickClothes 5", {{"Thickclothes", 3}}},
        {"Apple 5, Bread 2, Meat 1, Screw 7, WoodBoard 9, Rawhide 4", {{"Bread", 2}, {"Meat", 1}, {"Screw", 7},
                                                                      {"WoodBoard", 9}, {"Rawhide", 4}}},
    };
    for (const Case& c : cases) {
        // The scene is shared by the cases, so the bag is emptied first and stacks of the previous
        // case cannot enter the sum.
        clearBag();
        fill(c.bag);
        gc().CountTotalitems();
        for (const char* name : {"Bread", "Wood", "Stone", "Rope", "Rawhide", "Metal", "Fiber", "Leather",
                                 "Thickclothes", "WoodBoard", "Screw", "Meat"}) {
            const auto found = c.counted.find(name);
            // In the first case the stacks of 4 and 6 Wood must give 10, while names such as Rope,
            // absent from the map, must give 0. Apple in the last case has no counter to compare.
            EXPECT_EQ(*gameplay::counterFor(gc(), name), found == c.counted.end() ? 0 : found->second)
                << c.bag << ": " << name;
        }
        // Ends the direct count by hand, so that what is checked next is the state left behind by
        // the recipe press alone.
        gc().ResetAllCounter();
        choose("Axe");
        expectCountersZero();
    }
}

// Each ingredient has its own amount from 11 to 20, so a shown number tells which item it came
// from. For the Boat, "19", "14", "20", "18" can only be WoodBoard, Rope, Screw and Thickclothes
// in that order.
TEST_F(CraftingTest, RecipeButtonShowsItsDetailMarkerAndAvailableAmounts) {
    bagWidth = 10;
    build(25);
    fill("Wood 11, Stone 12, Fiber 13, Rope 14, Rawhide 15, Metal 16, Leather 17, Thickclothes 18, WoodBoard 19, "
         "Screw 20");
    struct Case {
        const char* recipe;
        // The four amount texts from first to last; an empty string means the recipe has no
        // ingredient for that place and the text must be blank.
        std::array<const char*, 4> shown;
    };
    const Case cases[] = {
        {"Axe", {"11", "12", "13", ""}},          {"PickAxe", {"11", "12", "13", ""}},
        {"TanningRack", {"11", "12", "13", ""}},  {"Knife", {"11", "16", "13", ""}},
        {"StorageBox", {"11", "14", "13", ""}},   {"Bow", {"11", "16", "14", ""}},
        {"Shelter", {"11", "15", "13", "14"}},    {"Campfire", {"11", "16", "12", "14"}},
        {"Boat", {"19", "14", "20", "18"}},       {"Clothes", {"13", "18", "17", ""}},
        {"ThickClothes", {"13", "17", "", ""}},   {"Rope", {"13", "", "", ""}},
        {"WoodBoard", {"11", "", "", ""}},
    };
    // The recipes are pressed in a row without a reset, so a view, marker or amount left over from
    // the previous choice fails the next one.
    for (const Case& c : cases) {
        choose(c.recipe);
        EXPECT_EQ(gc().CraftItemName, c.recipe);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(avail(i), c.shown[i]) << c.recipe << " text " << i;
        const gameplay::Recipe* recipe = gameplay::recipeBook(world()).find(c.recipe);
        // Stops the test here, because the checks below read the recipe's index and kind through
        // this pointer.
        ASSERT_NE(recipe, nullptr);
        for (std::size_t i = 0; i < kRecipeNames.size(); ++i) {
            // The detail views are matched by the index in the recipe book, so the order of
            // kRecipeNames need not agree with it for this check.
            EXPECT_EQ(gc().CraftItemDetail->child(i)->activeSelf(), i == recipe->index) << c.recipe << " view " << i;
            // Turning one side into std::string makes this a comparison of text instead of two
            // pointers.
            EXPECT_EQ(button(kRecipeNames[i]).child(0)->activeSelf(), kRecipeNames[i] == std::string(c.recipe))
                << c.recipe << " marker of " << kRecipeNames[i];
        }
        // The quantity chooser belongs to bulk recipes such as Rope; a recipe made once at a time
        // must hide it again.
        EXPECT_EQ(gc()._CraftMultpleButton->activeSelf(), recipe->kind == gameplay::RecipeKind::Bulk) << c.recipe;
        expectCountersZero();
    }
}

TEST_F(CraftingTest, UnknownRecipeShowsNothingAndCraftsNothing) {
    build(25);
    fill("Wood 11, Stone 12, Fiber 13");
    // Choosing the Axe first puts a view and amounts on the panel, so the checks below prove that
    // they are cleared and not merely never set.
    choose("Axe");
    // Called directly, since the panel has no button for this name.
    gc().CraftItemDesicion("Hammer");
    for (std::size_t i = 0; i < kRecipeNames.size(); ++i) EXPECT_FALSE(gc().CraftItemDetail->child(i)->activeSelf());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(avail(i), "");
    // The bag could pay for an Axe, which takes 5 Wood, 3 Stone and 2 Fiber. An unchanged bag
    // therefore shows that the earlier choice was dropped too.
    press("Craft");
    advance(1.0f);
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(contents(), "Wood 11, Stone 12, Fiber 13, -, -");
}

// One attempt: the scene at a mission with a bag and stored keys, a recipe pressed (bulk
// recipes: "Plus" pressed `quantity` times), the craft button pressed, a second of play.
struct Attempt {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    std::int32_t mission;
    const char* bag;
    // Written before the scene is built, as if left by an earlier visit.
    std::vector<std::pair<const char*, const char*>> stored;
    const char* recipe;
    // 0 for recipes without a chooser; it counts presses, not results, so it may exceed the offer.
    int quantity;
    const char* title;    // notification after the attempt
    const char* message;
    // Lists the slots in order with "-" for an empty one, so the place of a stack is checked as
    // well as its amount.
    const char* bagAfter;
    std::pair<const char*, const char*> key;  // a slot key and what it holds afterwards ("" = absent)
};

class CraftAttempt : public CraftingTest, public ::testing::WithParamInterface<Attempt> {};

// One path serves successes and refusals, since both end with a notice. The second of play gives
// the fill bar time to finish before title and message are read.
TEST_P(CraftAttempt, PaysAndHandsOutOrTellsWhyNot) {
    const Attempt& a = GetParam();
    for (const auto& [key, value] : a.stored) SlotKeys::setString(key, value);
    build(a.mission);
    fill(a.bag);
    choose(a.recipe);
    pressTimes("Plus", a.quantity);
    press("Craft");
    advance(1.0f);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(title(), a.title);
    EXPECT_EQ(message(), a.message);
    EXPECT_EQ(contents(), a.bagAfter);
    const auto [key, value] = a.key;
    // An absent key is turned into an empty string, so one comparison covers both "holds this
    // value" and "was not written".
    EXPECT_EQ(SlotKeys::has(key) ? SlotKeys::getString(key) : std::string(), value) << key;
    const std::string recipe = a.recipe;
    // Just these two recipes put a structure into the scene; for the others the pointer stays null
    // and the check is skipped.
    dw::SceneObject* structure = recipe == "StorageBox" ? gc().StorageBox.get()
                                 : recipe == "Boat"     ? gc().Boat.get()
                                                        : nullptr;
    if (structure) {
        // Also covers StorageBoxOnlyOnce, where the craft is refused but the box must be visible
        // because its key was stored before the scene was built.
        EXPECT_EQ(structure->activeSelf(), std::string(value) == "Done") << "the built structure is shown";
    }
}

// Pairs of rows change one thing at a time: the same bag fails for the Axe at mission 4 and pays
// at 5. With Wood 4 and Wood 6 the cost of 5 empties the first stack and takes 1 from the second,
// leaving 5. Eight Fiber allow two Ropes at 3 each, so the third "Plus" is ignored and 2 Fiber
// remain. Two ThickClothes take 6 Leather and 4 Fiber, and raise the Thickclothes stack from 1 to
// 3. Bulk rows have no key of their own and check that AxeHave stays absent.
INSTANTIATE_TEST_SUITE_P(
    Recipes, CraftAttempt,
    ::testing::Values(
        Attempt{"AxeBeforeItsMission", 4, "Wood 5, Stone 3, Fiber 2", {}, "Axe", 0, "Sorry", kGate,
                "Wood 5, Stone 3, Fiber 2, -, -", {"AxeHave", ""}},
        Attempt{"AxeTakesExactlyItsCost", 5, "Wood 5, Stone 3, Fiber 2", {}, "Axe", 0, "WELL DONE", kWellDone,
                "-, -, -, -, -", {"AxeHave", "Yes"}},
        Attempt{"AxeShortOfWood", 5, "Wood 4, Stone 3, Fiber 2", {}, "Axe", 0, "Sorry", kResources,
                "Wood 4, Stone 3, Fiber 2, -, -", {"AxeHave", ""}},
        Attempt{"AxeAlreadyOwned", 5, "Wood 5, Stone 3, Fiber 2", {{"AxeHave", "Yes"}}, "Axe", 0, "Sorry", kOwned,
                "Wood 5, Stone 3, Fiber 2, -, -", {"AxeHave", "Yes"}},
        Attempt{"StacksEmptiedFrontToBack", 5, "Wood 4, Wood 6, Stone 3, Fiber 2", {}, "Axe", 0, "WELL DONE",
                kWellDone, "-, Wood 5, -, -, -", {"AxeHave", "Yes"}},
        Attempt{"KnifeBeforeItsMission", 12, "Wood 2, Metal 2, Fiber 2", {}, "Knife", 0, "Sorry", kGate,
                "Wood 2, Metal 2, Fiber 2, -, -", {"KnifeHave", ""}},
        Attempt{"StorageBoxBuilt", 11, "Wood 10, Rope 5, Fiber 5", {}, "StorageBox", 0, "WELL DONE", kWellDone,
                "-, -, -, -, -", {"Storagebox", "Done"}},
        Attempt{"StorageBoxOnlyOnce", 11, "Wood 10, Rope 5, Fiber 5", {{"Storagebox", "Done"}}, "StorageBox", 0,
                "Sorry", kOnce, "Wood 10, Rope 5, Fiber 5, -, -", {"Storagebox", "Done"}},
        Attempt{"ClothesBeforeMission22", 21, "Leather 10, Fiber 20, Thickclothes 20", {}, "Clothes", 0, "Sorry",
                kClothesGate, "Leather 10, Fiber 20, Thickclothes 20, -, -", {"Clothes1", ""}},
        Attempt{"ClothesPaidOnlyWithThickclothes", 22, "Leather 10, Fiber 20, ThickClothes 20", {}, "Clothes", 0,
                "Sorry", kResources, "Leather 10, Fiber 20, ThickClothes 20, -, -", {"Clothes1", ""}},
        Attempt{"ClothesSecondSet", 23, "Leather 10, Fiber 20, Thickclothes 20", {{"Clothes1", "Done"}}, "Clothes",
                0, "WELL DONE", kWellDone, "-, -, -, -, -", {"Clothes", "Done"}},
        Attempt{"ClothesThirdTime", 23, "Leather 10, Fiber 20, Thickclothes 20",
                {{"Clothes1", "Done"}, {"Clothes", "Done"}}, "Clothes", 0, "Sorry", kOnce,
                "Leather 10, Fiber 20, Thickclothes 20, -, -", {"Clothes", "Done"}},
        Attempt{"BoatAtAnyMission", 0, "WoodBoard 200, Rope 100, Thickclothes 30, Screw 100", {}, "Boat", 0,
                "WELL DONE", kWellDone, "-, -, -, -, -", {"Boat", "Done"}},
        Attempt{"RopeTwoOfEightFibre", 9, "Fiber 8", {}, "Rope", 3, "WELL DONE", kWellDone, "Fiber 2, Rope 2, -, -, -",
                {"AxeHave", ""}},
        Attempt{"RopeBeforeItsMission", 8, "Fiber 8", {}, "Rope", 1, "Sorry", kGate, "Fiber 8, -, -, -, -",
                {"AxeHave", ""}},
        Attempt{"ThickClothesMergeIntoTheirStack", 21, "Leather 9, Fiber 4, Thickclothes 1", {}, "ThickClothes", 2,
                "WELL DONE", kWellDone, "Leather 3, -, Thickclothes 3, -, -", {"AxeHave", ""}}),
    [](const ::testing::TestParamInfo<Attempt>& info) { return std::string(info.param.name); });

// The offer is the number of whole crafts the scarcest ingredient allows. Leather 9 is enough for
// three ThickClothes but Fiber 4 for two, so "/2" is shown; with Leather 3 and Fiber 6 the Leather
// limits it to "/1".
TEST_F(CraftingTest, ChooserOffersWhatTheBagCanPayFor) {
    bagWidth = 3;
    build(25);
    struct Case {
        const char* recipe;
        const char* bag;
        const char* offered;
    };
    const Case cases[] = {
        {"Rope", "Fiber 8", "/2"},
        {"Rope", "Fiber 2", "/0"},
        {"ThickClothes", "Leather 9, Fiber 4", "/2"},
        {"ThickClothes", "Leather 3, Fiber 6", "/1"},
        {"WoodBoard", "Wood 14, Wood 1", "/3"},
    };
    for (const Case& c : cases) {
        clearBag();
        fill(c.bag);
        choose(c.recipe);
        // The last case splits its Wood over two stacks, so the offer has to come from the total
        // of 15.
        EXPECT_EQ(gc().Craft_totalText->text(), c.offered) << c.recipe << " with " << c.bag;
        // The quantity restarts at 0 with each choice, whatever the offer, and the craft button
        // stays off until "Plus" is pressed.
        EXPECT_EQ(gc().Craft_additionText->text(), "0");
        EXPECT_FALSE(craftEnabled());
    }
}

TEST_F(CraftingTest, QuantityStepsBetweenZeroAndTheOffer) {
    build(9);
    fill("Fiber 8");
    choose("Rope");
    // Pressed at the lower end: the quantity must stay at 0 and not go negative.
    press("Min");
    EXPECT_EQ(gc().Craft_additionText->text(), "0");
    EXPECT_FALSE(craftEnabled()) << "quantity 0 keeps the craft button off";
    // Eight Fiber at 3 a Rope offer two, so the third press has nothing to add.
    pressTimes("Plus", 3);
    EXPECT_EQ(gc().Craft_additionText->text(), "2") << "\"Plus\" stops at the offer";
    EXPECT_TRUE(craftEnabled());
    pressTimes("Min", 2);
    EXPECT_EQ(gc().Craft_additionText->text(), "0");
    EXPECT_FALSE(craftEnabled());
    press("Craft");  // disabled: nothing happens
    advance(1.0f);
    EXPECT_EQ(contents(), "Fiber 8, -, -, -, -");
    EXPECT_FALSE(noticeShown());
}

TEST_F(CraftingTest, FillRunsFiftyFramesThenFreesTheButtonAndResetsTheQuantity) {
    build(9);
    fill("Fiber 8");
    choose("Rope");
    pressTimes("Plus", 1);
    press("Craft");
    EXPECT_EQ(contents(), "Fiber 5, Rope 1, -, -, -") << "ingredients and result change hands at once";
    EXPECT_FALSE(craftEnabled());
    EXPECT_FALSE(noticeShown());
    int frames = 0;
    // The limit of 200 frames ends the loop if the bar never fills; the frame checks below then
    // report the failure.
    while (gc().Craft_Action_Fill->fillAmount() < 1.0f && frames < 200) {
        // The button must stay off while the bar runs, or a second craft could start before the
        // first has ended.
        EXPECT_FALSE(craftEnabled());
        world().step();
        ++frames;
    }
    // A little room around fifty frames, so that float rounding near 1.0 does not decide the
    // result.
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 51);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(title(), "WELL DONE");
    // The chooser starts again from 0 with the new offer, so the button waits for a quantity.
    EXPECT_EQ(gc().Craft_totalText->text(), "/1");
    EXPECT_EQ(gc().Craft_additionText->text(), "0");
    EXPECT_FALSE(craftEnabled());
    // The amount text is refreshed too: 8 Fiber less the 3 paid, which also explains the new offer
    // of one.
    EXPECT_EQ(avail(0), "5");
}

// Checks the time between paying and the end of the frame, when emptied stacks are still in the
// bag but must no longer count.
TEST_F(CraftingTest, PaidStacksLeaveTheTallyAtOnce) {
    build(5);
    fill("Wood 5, Stone 3, Fiber 2, Wood 1");
    choose("Axe");
    // Called directly instead of through the button, so that two attempts fit into one frame
    // without a step between them.
    gc().CraftingItems();
    // Same frame: the paid stacks still sit in their slots until the frame ends.
    EXPECT_EQ(avail(0), "1");
    // All 3 Stone were paid, so the text shows "0" and not the stack that still lies in its slot.
    EXPECT_EQ(avail(1), "0");
    gc().CraftingItems();  // a second attempt in the same frame cannot spend them again
    // One Wood is left of 6, short of the 5 an Axe takes, so the shortage is reported.
    EXPECT_EQ(message(), kResources);
    world().step();
    // The leftover Wood keeps its fourth slot; emptied slots are not closed up.
    EXPECT_EQ(contents(), "-, -, -, Wood 1, -");
}

// Both slots are taken, and one Rope uses 3 of the 6 Fiber, so paying would not free a slot for
// the result.
TEST_F(CraftingTest, BulkResultNeedsRoomBeforeAnythingIsPaid) {
    bagWidth = 2;
    build(9);
    fill("Fiber 6, Stone 1");
    choose("Rope");
    press("Plus");
    press("Craft");
    EXPECT_EQ(title(), "ALERT");
    EXPECT_EQ(message(), "InventoryFull....!");
    // Lets a second pass so that a payment made later than the press would also be seen.
    advance(1.0f);
    EXPECT_EQ(contents(), "Fiber 6, Stone 1") << "nothing is taken for a result that has no room";

    clearBag();
    fill("Fiber 6, Rope 1");
    choose("Rope");
    press("Plus");
    // The bag is just as full as before, but the Rope stack can grow, so the craft goes through.
    press("Craft");
    EXPECT_EQ(contents(), "Fiber 3, Rope 2") << "a stack with room takes the result";
}

// An attempt to craft also looks at what is carried for the mission: 4 Rope at mission 9,
// Thickclothes at mission 21. Three Rope are too few, and Rope at mission 21 is not counted at
// all.
TEST_F(CraftingTest, CarryingRopesAtMission9CompletesTheTaskOnce) {
    struct Case {
        std::int32_t mission;
        const char* bag;
        std::int32_t carried;  // what tempcount holds afterwards
        std::int32_t missionAfter;
    };
    // Axe is owned in every case, so each attempt fails; carrying is what counts.
    const Case cases[] = {
        {9, "Rope 4", 4, 10}, {9, "Rope 3", 3, 9}, {21, "Thickclothes 5", 5, 22}, {21, "Rope 9", 0, 21}};
    for (const Case& c : cases) {
        // Renews the fixture by hand, so each case starts without the keys and the scene of the
        // one before.
        TearDown();
        SetUp();
        SlotKeys::setString("AxeHave", "Yes");
        build(c.mission);
        fill(c.bag);
        choose("Axe");
        press("Craft");
        // The second press must not start another completion: mission 9 has to end at 10, not 11.
        press("Craft");  // pressed twice within the delay
        advance(1.0f);
        EXPECT_EQ(SlotKeys::getInt("Mission"), c.mission) << "not before 1.7 s";
        // Two seconds have now passed in all, beyond the 1.7 s delay.
        advance(1.0f);
        EXPECT_EQ(SlotKeys::getInt("Mission"), c.missionAfter) << c.bag;
        EXPECT_EQ(gc().tempcount, c.carried) << c.bag;
    }
}

TEST_F(CraftingTest, ClothesTwiceThenNoMore) {
    bagWidth = 3;
    build(23);  // the second clothes wait for mission 23 (the story test covers 22)
    // Enough for three sets at 10 Leather, 20 Fiber and 20 Thickclothes each, so the third is
    // refused for the limit and not for a shortage.
    fill("Leather 30, Fiber 60, Thickclothes 60");
    choose("Clothes");
    press("Craft");
    // The first set writes Clothes1 and the second writes Clothes. Both are there right after the
    // press, without waiting for the bar.
    EXPECT_TRUE(SlotKeys::has("Clothes1"));
    EXPECT_FALSE(SlotKeys::has("Clothes"));
    // Lets the bar run out, since the craft button is off until then.
    advance(1.0f);
    press("Craft");
    EXPECT_TRUE(SlotKeys::has("Clothes"));
    advance(1.0f);
    press("Craft");
    EXPECT_EQ(message(), kOnce);
    EXPECT_EQ(contents(), "Leather 10, Fiber 20, Thickclothes 20");
}

TEST_F(CraftingTest, CraftPanelTakesThePlaceOfTheBag) {
    build(5);
    gc().ActiveInventoryDlg();
    // Both item buttons are switched on by hand, so that finding them off later proves the panel
    // hid them.
    gc().SplitItem_Button->setActive(true);
    gc().DropItem_Button->setActive(true);
    ASSERT_TRUE(bag().object().activeSelf());
    gc().CraftPanelActive();
    EXPECT_FALSE(bag().object().activeSelf());
    EXPECT_TRUE(gc().CraftDlg->activeSelf());
    EXPECT_TRUE(gc().Buttons_ICIPannel->activeSelf());
    EXPECT_FALSE(gc().SplitItem_Button->activeSelf());
    EXPECT_FALSE(gc().DropItem_Button->activeSelf());
    gc().CraftPanelDisable();
    EXPECT_FALSE(gc().CraftDlg->activeSelf());
    EXPECT_FALSE(gc().Buttons_ICIPannel->activeSelf());
    // Opening the bag, opening the panel and closing it make three clicks in total.
    EXPECT_EQ(oneShots("sounds/ButtonClick"), 3u);
}

} // namespace
