// Presenting the mission and completing its task.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/mission_table.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Counts the crafting buttons that can be pressed; the tests compare the number with what a
// mission is meant to open.
int interactableButtons(GameController& g) {
    int count = 0;
    for (const auto& button : g.CraftItems_Button) count += button->interactable() ? 1 : 0;
    return count;
}

// The number of open buttons comes with the mission: 5 at mission 12, all at mission 25, none at
// mission 2, which also changes the caption under the story to Tutorial.
TEST_F(GamePlaySceneTest, TheTaskListShowsTheMissionAndOpensItsCraftingButtons) {
    start(12);
    EXPECT_EQ(gc().MissionTextButton->text(), "Build a Campfire.");
    EXPECT_EQ(gc().StoryPannelText->text(), gc().MissionTextDescription->text());
    EXPECT_EQ(interactableButtons(gc()), 5);

    start(25);
    EXPECT_EQ(gc().MissionTextButton->text(), "Collect 5 Screws.");
    EXPECT_EQ(interactableButtons(gc()), static_cast<int>(gc().CraftItems_Button.size()));

    start(2);
    EXPECT_EQ(gc().MissionTextButton->text(), "Collect (10) Fruits");
    EXPECT_EQ(gc().TapToContinueText->text(), "Tutorial");
    EXPECT_EQ(interactableButtons(gc()), 0);
}

// The stored mission is changed behind the running scene and the list refreshed by hand. As 30
// lies past the last mission, the buttons are switched off, but the text of mission 12 stays as it
// was.
TEST_F(GamePlaySceneTest, MissionZeroOrPastTheStoryDisablesEveryButtonAndKeepsTheTexts) {
    start(12);
    SlotKeys::setInt("Mission", 30);
    gc().TasklistHandler();
    EXPECT_EQ(interactableButtons(gc()), 0);
    EXPECT_EQ(gc().MissionTextButton->text(), "Build a Campfire.");
}

// The event carries the number of the mission just finished, 12, while the stored mission is
// already 13 when the dialog opens. Continue therefore only has to fade out and load; progress
// does not depend on the player pressing it.
TEST_F(GamePlaySceneTest, CompletingATaskSendsTheEventRaisesTheMissionAndOpensTheDialog) {
    start(12);
    gc().OpenTaskDone();
    EXPECT_EQ(analytics().count("1Level12"), 1);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 13);
    EXPECT_TRUE(shown(gc().TaskDoneDlg));

    click(*hud("TaskDoneDlg/Continue"));
    EXPECT_FALSE(shown(gc().TaskDoneDlg));
    EXPECT_TRUE(shown(gc().Fadebackground));
    run(1.5f + 3.0f + 0.3f);
    // The wait above covers the fade and the loading, after which the scene has been entered
    // afresh; the static pointer is checked before gc() is used again.
    ASSERT_NE(GameController::_instance.get(), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
    EXPECT_EQ(gc().MissionTextButton->text(), "Make a Knife and hunt 2 Rabbit");
}

// Only the first completion may count. A second one acting on the raised mission would store 11
// and send an event for mission 10, which the player has not done.
TEST_F(GamePlaySceneTest, TwoCompletionsInOneVisitRaiseTheMissionOnce) {
    start(9);
    // Two rope crafts pressed 0.5 s apart, each scheduling the completion as crafting does.
    auto craft = [this] { gc().scheduleCall("OpenTaskDone", 1.7f, [] { GameController::_instance->OpenTaskDone(); }); };
    craft();
    run(0.5f);
    craft();
    // The completions are due at 1.7 s and at 0.5 + 1.7 = 2.2 s; this brings the total to 2.5 s,
    // past both.
    run(2.0f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 10);
    EXPECT_EQ(analytics().count("1Level9"), 1);
    EXPECT_EQ(analytics().count("1Level10"), 0);
}

// The argument is the quantity needed. With the counter at 1 of 2 nothing changes; at 2 the
// mission goes up by one and the counter returns to zero, so the next counted task does not start
// with the old amount.
TEST_F(GamePlaySceneTest, CountedTasksCompleteAtTheirQuantityAndResetTheCounter) {
    start(13);
    SlotKeys::setInt("AllCounter", 1);
    gc().MissionsHandler(2);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 13);
    EXPECT_EQ(SlotKeys::getInt("AllCounter"), 1);
    SlotKeys::setInt("AllCounter", 2);
    gc().MissionsHandler(2);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 14);
    EXPECT_EQ(SlotKeys::getInt("AllCounter"), 0);
}

TEST_F(GamePlaySceneTest, AResourceNameOpensItsHelpCardAndMarksTheListEntry) {
    start(5);
    gc().TaskDialougFun("Open");
    ASSERT_TRUE(shown(gc().TaskDlg));
    gc().DetailTaskHandler("Coconut");
    EXPECT_TRUE(shown(gc().HelpDialoug));
    EXPECT_EQ(gc().HelpImage->sprite(), "Hints/Coconut");
    EXPECT_EQ(gc().HelpText->text(), gc().TaskTextDescription->text());
    // A search limited to position 0 that returns 0 is a test for the beginning of the text, so
    // the rest of the card's wording is left free.
    EXPECT_EQ(gc().HelpText->text().rfind("Coconut! quench", 0), 0u);

    // The card is hidden first, because otherwise a name that opens nothing could not be told from
    // one that opens its card.
    gc().HelpDialoug->setActive(false);
    gc().DetailTaskHandler("Sand");
    EXPECT_FALSE(shown(gc().HelpDialoug));
    gc().TaskDialougFun("Close");
    EXPECT_FALSE(shown(gc().TaskDlg));
}

// The first child of each tab is its highlight, and a click has to light one and put out the
// other. The daily tab also fills the description, here with the apple text.
TEST_F(GamePlaySceneTest, TheTaskTabsSwapTheirHighlights) {
    start(7);
    gc().TaskDialougFun("Open");
    dw::SceneObject* mission = hud("TaskDlg/Tabs/Mission");
    dw::SceneObject* daily = hud("TaskDlg/Tabs/DailyTask");
    click(*daily);
    EXPECT_TRUE(daily->child(0)->activeSelf());
    EXPECT_FALSE(mission->child(0)->activeSelf());
    EXPECT_EQ(gc().TaskTextDescription->text().rfind("Apple! Eat apple", 0), 0u);
    click(*mission);
    EXPECT_TRUE(mission->child(0)->activeSelf());
    EXPECT_FALSE(daily->child(0)->activeSelf());
}

// Entries are numbered from 1, and a number outside the story gives null, so a caller has to check
// the entry before using it. The value -1 for craftButtons at mission 25 goes with all buttons
// being open there, where a plain count such as 10 at mission 21 opens that many.
TEST_F(GamePlaySceneTest, TheMissionTableHoldsTwentyFiveMissionsAfterTheBoatTrip) {
    const gameplay::MissionTable& table = gameplay::missionTable(world);
    EXPECT_EQ(table.entry(0), nullptr);
    EXPECT_EQ(table.entry(26), nullptr);
    for (int i = 1; i <= gameplay::kLastMission; ++i) {
        ASSERT_NE(table.entry(i), nullptr);
        EXPECT_FALSE(table.entry(i)->button.empty()) << i;
    }
    EXPECT_EQ(table.entry(21)->craftButtons, 10);
    EXPECT_EQ(table.entry(25)->craftButtons, -1);
    ASSERT_NE(table.goalOfKind(19, "kills"), nullptr);
    EXPECT_EQ(table.goalOfKind(19, "kills")->item, "Stag");
    EXPECT_EQ(table.goalOfKind(19, "kills")->target, 10);
    EXPECT_EQ(gameplay::huntedAnimal(table, 16), "CROCODILE");
    EXPECT_EQ(gameplay::huntedAnimal(table, 20), "") << "the tanning counter hunts nothing";
}

} // namespace
} // namespace gameplay_test
