// The story as a player meets it: every mission can reach what it asks for, and the missions
// end where the story ends.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/game_controller_crafting_recipes.h"
#include "gameplay/mission_table.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/ui/input_state.h"

#include <map>
#include <string>
#include <vector>

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// The recipes a player must be able to craft to finish each mission: the mission's own craft,
// or the tool it is done with (an axe breaks after three trees, a pick axe after three rocks).
const std::map<int, std::vector<std::string>> kNeeds = {
    {5, {"Axe"}},       {6, {"PickAxe"}},    {8, {"Axe"}},          {9, {"Rope"}},
    {10, {"PickAxe"}},  {11, {"StorageBox", "Rope"}},               {12, {"Campfire", "Rope"}},
    {13, {"Knife"}},    {14, {"Shelter", "Knife", "Rope"}},         {15, {"Knife"}},
    {16, {"Knife"}},    {17, {"Bow", "Rope"}},                      {18, {"TanningRack"}},
    {19, {"Bow", "Knife"}},                  {21, {"ThickClothes"}},
    {22, {"Clothes", "ThickClothes"}},       {23, {"Clothes", "ThickClothes"}},
    {24, {"Knife", "Bow"}},
};

// Adds the two helpers the story tests share. start, run, click, hud, shown and gc come from the
// scene fixture, and a test may call start more than once to begin again at another mission.
class GamePlayStoryTest : public GamePlaySceneTest {
protected:
    // A button's object carries the recipe's name, so one string serves as the path here, the key
    // into the recipe book and the expected CraftItemName.
    dw::SceneObject* recipeButton(const std::string& name) { return hud("CraftDlg/CraftItems/" + name); }
    // Gives what one pair of clothes costs and crafts it.
    void craftClothes() {
        // The materials are added on every call, so a second craft in the same test is not refused
        // merely because the first one used them up.
        gc().additeminventory(39, 10);
        gc().additeminventory(38, 20);
        gc().additeminventory(44, 20);
        // The choice comes first: CraftingItems takes no argument and works on the item chosen
        // before it.
        gc().CraftItemDesicion("Clothes");
        gc().CraftingItems();
    }
};

TEST_F(GamePlayStoryTest, EveryMissionOpensTheRecipesItIsFinishedWith) {
    for (int mission = 0; mission <= 25; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        start(mission);
        gc().StoryPannel->setActive(false);
        gc().CraftPanelActive();
        std::vector<std::string> needs;
        // A mission may have no entry in the table. Its needs then stay empty, which is also what
        // a mission without a row in kNeeds, such as 7, is expected to have.
        const gameplay::MissionEntry* entry = gameplay::missionTable(world).entry(mission);
        if (entry) needs = entry->needs;
        const auto found = kNeeds.find(mission);
        // Vectors compare in order, so mission 11 must list StorageBox before Rope, not just both
        // of them.
        EXPECT_EQ(needs, found != kNeeds.end() ? found->second : std::vector<std::string>{}) << "the table's needs";
        // At the last mission the whole recipe book must be open. The names are appended after the
        // comparison above, which still sees the table's own list.
        if (mission == 25) {
            for (const gameplay::Recipe& recipe : gameplay::recipeBook(world).recipes) needs.emplace_back(recipe.name);
        }
        for (const std::string& name : needs) {
            SCOPED_TRACE(name);
            dw::SceneObject* button = recipeButton(name);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->getComponent<dw::Button>()->interactable());
            // One click has to do two things: record the recipe as the current choice and bring up
            // its detail view, found by the recipe's index among the children of CraftItemDetail.
            click(*button);
            EXPECT_EQ(gc().CraftItemName, name);
            const gameplay::Recipe* recipe = gameplay::recipeBook(world).find(name);
            EXPECT_TRUE(gc().CraftItemDetail->child(recipe->index)->activeSelf());
        }
    }
}

TEST_F(GamePlayStoryTest, TheRecipeButtonsFollowTheGatesAndTheDetailViewsTheRecipeIndex) {
    start(25);
    std::vector<std::string> buttons;
    for (const auto& button : gc().CraftItems_Button) buttons.push_back(button->object().name());
    // The whole sequence of 13 names is compared, so a button that is added, lost or moved fails.
    // ThickClothes stands before Clothes here.
    const std::vector<std::string> expected = {"Axe",    "PickAxe",     "Rope",         "StorageBox", "Campfire",
                                               "Knife",  "Shelter",     "Bow",          "TanningRack", "ThickClothes",
                                               "Clothes", "WoodBoard",  "Boat"};
    EXPECT_EQ(buttons, expected);
    for (const gameplay::Recipe& recipe : gameplay::recipeBook(world).recipes) {
        // The detail views are addressed by recipe index and not by button position. A view out of
        // place would show another recipe's details for the chosen item.
        EXPECT_EQ(gc().CraftItemDetail->child(recipe.index)->name(), recipe.name);
    }
}

TEST_F(GamePlayStoryTest, NothingMovesTheMissionPastTheLast) {
    start(25);
    // Called directly, as if the last task had just been finished. The stored mission must not
    // become 26, no dialog may open and no level event may be counted.
    gc().OpenTaskDone();
    EXPECT_EQ(SlotKeys::getInt("Mission"), 25);
    EXPECT_FALSE(shown(gc().TaskDoneDlg));
    EXPECT_EQ(analytics().count("1Level25"), 0);

    // Clothes crafted at the last mission of a slot that skipped them.
    craftClothes();
    // Two seconds give a delayed mission change time to happen; checked at once, the mission would
    // still read 25 even if a change were on its way.
    run(2.0f);
    EXPECT_EQ(SlotKeys::getString("Clothes1"), "Done");
    EXPECT_EQ(SlotKeys::getInt("Mission"), 25);
}

// The same craft writes one of two slot keys. At mission 22 the first pair sets Clothes1 and a
// second pair is turned down; started at mission 23, the craft sets Clothes and leads on to 24.
TEST_F(GamePlayStoryTest, TheSecondClothesWaitForTheirOwnMission) {
    start(22);
    craftClothes();
    EXPECT_EQ(SlotKeys::getString("Clothes1"), "Done");
    run(1.0f);
    craftClothes();
    // The key must be absent altogether, so a refused craft may not leave even an empty value
    // behind.
    EXPECT_FALSE(SlotKeys::has("Clothes"));
    EXPECT_EQ(gc().NotifcationTitleText->text(), "Sorry");
    run(1.0f);
    // Two attempts move the story by one mission, from 22 to 23, and not by two.
    EXPECT_EQ(SlotKeys::getInt("Mission"), 23);

    start(23);
    craftClothes();
    EXPECT_EQ(SlotKeys::getString("Clothes"), "Done");
    run(2.0f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 24);
}

TEST_F(GamePlayStoryTest, AStructureBuiltPastItsMissionCompletesNothing) {
    // The storage box belongs to mission 11 in kNeeds, so at 13 it is two missions late.
    start(13);
    gc().additeminventory(45, 10);
    gc().additeminventory(42, 5);
    gc().additeminventory(38, 5);
    gc().CraftItemDesicion("StorageBox");
    gc().CraftingItems();
    run(2.0f);
    // The building itself still counts and is stored. The slot key is spelled Storagebox, unlike
    // the recipe name StorageBox.
    EXPECT_EQ(SlotKeys::getString("Storagebox"), "Done");
    EXPECT_EQ(SlotKeys::getInt("Mission"), 13);
}

TEST_F(GamePlayStoryTest, TheFirstPickupHelpCardClosesByItsButtonOrByEscape) {
    start(5);
    gc().StoryPannel->setActive(false);
    gc().DetailTaskHandler("Wood");
    ASSERT_TRUE(shown(gc().HelpDialoug));
    click(*hud("HelpDialoug/CloseHelp"));
    EXPECT_FALSE(shown(gc().HelpDialoug));

    // A second item name is used because the card belongs to the first pickup of an item, and Wood
    // has had its turn above.
    gc().DetailTaskHandler("Stone");
    ASSERT_TRUE(shown(gc().HelpDialoug));
    // Key down and key up both arrive before the single step, so a tap shorter than a frame must
    // still close the card.
    dw::InputState::of(world).keyDown("Escape");
    dw::InputState::of(world).keyUp("Escape");
    world.step();
    EXPECT_FALSE(shown(gc().HelpDialoug));
}

TEST_F(GamePlayStoryTest, TheMealAndDrinkOfTheTutorialStayWithThePlayer) {
    // Just short of a whole point of need, so the readout's next push comes within the second.
    start(2, [] { SlotKeys::setFloat("Hunger", 40.55f); });
    gc().mission2handlefunc();
    // The run outlasts the readout's next push. If the readout still held the old value of about
    // 40, that push would overwrite the meal and the check below would fail.
    run(1.2f);
    EXPECT_GT(SlotKeys::getFloat("Hunger"), 99.0f);

    // The same check for the drink: 30.55 must end above 99 after the push. The limit is not
    // exactly 100, which leaves room for thirst to go on during the run.
    start(3, [] { SlotKeys::setFloat("Thirst", 30.55f); });
    gc().mission3handlefunc();
    run(1.2f);
    EXPECT_GT(SlotKeys::getFloat("Thirst"), 99.0f);
}

TEST_F(GamePlayStoryTest, TwoAppleStacksCompleteTheAppleTaskOnceAndTheCoconutsStillOpen) {
    start(2);
    // The bag's pass tests each stack: the gift apple's and the picked ones both reach the goal.
    gc().mission2handlefunc();
    // The second call stands for the second stack, with no step of the world in between. Counting
    // it as well would carry the mission from 2 to 4.
    gc().mission2handlefunc();
    EXPECT_EQ(SlotKeys::getInt("Mission"), 3);
    gc().mission3handlefunc();
    gc().mission3handlefunc();
    EXPECT_EQ(SlotKeys::getInt("Mission"), 4) << "both tasks in one pass, each once";
}

TEST_F(GamePlayStoryTest, TheMapTextsNameTheMarkersColour) {
    for (int mission : {4, 25}) {
        start(mission);
        // find gives npos when the text is absent, so this line demands absence and the next one
        // presence.
        EXPECT_EQ(gc().MissionTextDescription->text().find("GIVE HERE"), std::string::npos);
        EXPECT_NE(gc().MissionTextDescription->text().find("yellow point"), std::string::npos);
    }
}

} // namespace
} // namespace gameplay_test
