// The tutorial in the GamePlay scene as the game builds it: the highlights a slot gets 1 s after
// the scene starts, both chains walked through the HUD's own controls, and the skip button.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/tutorial/tutorial_handler.h"
#include "inventory/item_on_object.h"
#include "platform/ui/input_state.h"

#include <string>
#include <vector>

using persistence::SlotKeys;

namespace gameplay_test {
namespace {

// Adds to the gameplay fixture what the tutorial tests share: a start that waits for the
// highlights, and helpers that read the tutorial's list of buttons. In that list the entries 0 to
// 3 belong to stage one and 4 to 9 to stage two, which is why the tests ask for the ranges 0 to 4
// and 4 to 10.
class GamePlayTutorialTest : public GamePlaySceneTest {
protected:
    // Starts the mission, closes the story card and waits for the tutorial's set-up.
    void begin(int mission, const std::function<void()>& prepare = {}) {
        // The story card has to be closed before the wait, and the full second is what the set-up
        // needs before a test can look at the controls.
        start(mission, prepare);
        click(*hud("StoryPannel/Skip"));
        run(1.0f);
    }
    std::vector<std::string> shownControls(std::size_t from, std::size_t to) {
        std::vector<std::string> names;
        // The range leaves out its end, and a list shorter than asked for ends the loop early
        // instead of being read past its end.
        for (std::size_t i = from; i < to && i < gc().tutorialButtons.size(); ++i) {
            if (gc().tutorialButtons[i]->activeSelf()) names.push_back(gc().tutorialButtons[i]->name());
        }
        return names;
    }
    dw::SceneObject& control(const std::string& path) {
        dw::SceneObject* found = hud(path);
        // A function that returns a reference cannot use the ASSERT macros, which return nothing.
        // The path must therefore exist; the message names it if it does not.
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // The arrow is child 0 on the controls this is used for. The fire button differs: its marker
    // is child 5.
    static bool arrowShown(const dw::SceneObject& control) { return control.child(0)->activeSelf(); }
    // A touch held for one frame, then let go: what a tap on a touch control is.
    void tap(const dw::SceneObject& object) {
        auto& pointer = dw::PointerInput::of(world);
        pointer.pointerDown(centre(object));
        // The step between press and release lets a frame see the control held. click is used for
        // the plain buttons.
        world.step();
        pointer.pointerUp(centre(object));
        world.step();
    }
    int apples() {
        int total = 0;
        for (dw::SceneObject* slot : gc()._inventory->slots()) {
            const ItemOnObject* holder = Inventory::itemIn(*slot);
            // Adds up the amounts and not the slots, so stacks of 3 and 2 apples count as 5. Empty
            // slots have no holder and are passed over.
            if (holder && holder->item && holder->item->itemName == "Apple") total += holder->item->itemValue;
        }
        return total;
    }
};

TEST_F(GamePlayTutorialTest, AFreshSlotLearnsTheMapTheLookPadAndTheJoystickInTurn) {
    start(1);
    click(*hud("StoryPannel/Skip"));
    // The two waits sit on either side of the one-second mark: nothing at 0.9 s, the highlights at
    // 1.0 s.
    run(0.9f);
    EXPECT_FALSE(shown(gc().SkipTutorialButton));
    run(0.1f);
    // Stops the test on a different count, since the ranges used throughout rely on ten entries.
    ASSERT_EQ(gc().tutorialButtons.size(), 10u);
    EXPECT_EQ(shownControls(0, 10), std::vector<std::string>{"Button-FullMap"});
    EXPECT_TRUE(shown(gc().MiniMapArrowTutorial));
    EXPECT_TRUE(shown(gc().SkipTutorialButton));

    click(control("Canvess/Button-FullMap"));
    dw::SceneObject& back = control("FullMap/Button-CloseMap");
    ASSERT_TRUE(back.activeInHierarchy());
    EXPECT_TRUE(arrowShown(back));
    click(back);
    EXPECT_FALSE(hud("FullMap")->activeSelf());
    dw::SceneObject& look = control("Canvess/Look-TrackPad");
    ASSERT_TRUE(look.activeSelf());
    EXPECT_TRUE(arrowShown(look));

    tap(look);
    EXPECT_FALSE(arrowShown(look));
    dw::SceneObject& walk = control("Canvess/Joystick-Walk-Region");
    ASSERT_TRUE(walk.activeSelf());
    // Two of the steps are done but the joystick is still to come. The key is written at the last
    // step, so leaving halfway does not count as finished.
    EXPECT_FALSE(SlotKeys::has("Tutorial1"));

    tap(walk);
    EXPECT_EQ(SlotKeys::getString("Tutorial1"), "Yes");
    EXPECT_FALSE(shown(gc().SkipTutorialButton));
    // Finishing stage one must not mark stage two as done.
    EXPECT_FALSE(SlotKeys::has("Tutorial2"));
}

TEST_F(GamePlayTutorialTest, MissionOneAfterStageOneHidesOnlyStageTwosControls) {
    // Tutorial1 set beforehand stands for a slot that has finished stage one but is still at
    // mission 1, before stage two begins.
    begin(1, [] { SlotKeys::setString("Tutorial1", "Yes"); });
    EXPECT_EQ(shownControls(0, 4), (std::vector<std::string>{"Button-FullMap", "Button-CloseMap", "Look-TrackPad",
                                                              "Joystick-Walk-Region"}));
    EXPECT_TRUE(shownControls(4, 10).empty());
    EXPECT_TRUE(shown(gc().SkipTutorialButton));
    EXPECT_FALSE(shown(gc().MiniMapArrowTutorial));
}

TEST_F(GamePlayTutorialTest, StageTwoWalksThroughTheButtonsAndDialogsToTheAutoButton) {
    begin(2, [] { SlotKeys::setString("Tutorial1", "Yes"); });
    // Stage two starts with one control on show, and each step below brings out the next: jump,
    // fire, bag, crafting, tasks, auto.
    EXPECT_EQ(shownControls(4, 10), std::vector<std::string>{"Button-Jump"});
    EXPECT_TRUE(shown(gc().JumpArrowTutorial));
    EXPECT_TRUE(gc().knifflag);
    EXPECT_EQ(gc().TaskDlg->getComponent<dw::Image>()->colour().a, 1.0f);

    tap(control("Canvess/Button-Jump"));
    dw::SceneObject& fire = control("Canvess/Button-Fire");
    ASSERT_TRUE(fire.activeSelf());
    // The marker is child 5 here, and child 0, the bare-hands icon, is off at this step.
    EXPECT_TRUE(fire.child(5)->activeSelf());
    EXPECT_FALSE(fire.child(0)->activeSelf());

    tap(fire);
    EXPECT_FALSE(fire.child(5)->activeSelf());
    dw::SceneObject& bag = control("Canvess/Button-InevDlg");
    ASSERT_TRUE(bag.activeSelf());
    EXPECT_TRUE(arrowShown(bag));

    click(bag);
    EXPECT_TRUE(gc()._inventory->object().activeSelf());
    EXPECT_TRUE(shown(gc().InvArrowTutorial));
    dw::SceneObject& crafting = control("Canvess/Button-CraftingDlg");
    ASSERT_TRUE(crafting.activeSelf());
    EXPECT_TRUE(arrowShown(crafting));

    click(crafting);
    ASSERT_TRUE(shown(gc().CraftDlg));
    // Closing the crafting dialog is part of the chain: the tasks button is looked for after it,
    // just as the auto button is after the tasks dialog.
    click(*gc().CraftDlg->findChild("Close"));
    dw::SceneObject& tasks = control("Button-MissionAndTask");
    ASSERT_TRUE(tasks.activeSelf());
    click(tasks);
    ASSERT_TRUE(shown(gc().TaskDlg));
    click(*gc().TaskDlg->findChild("CloseTasks"));
    dw::SceneObject& automatic = control("Canvess/AutoButton");
    ASSERT_TRUE(automatic.activeSelf());
    // Everything but the last press is done, and the stage still does not count as finished.
    EXPECT_FALSE(SlotKeys::has("Tutorial2"));

    click(automatic);
    EXPECT_EQ(SlotKeys::getString("Tutorial2"), "Yes");
    EXPECT_FALSE(shown(gc().SkipTutorialButton));
    EXPECT_FALSE(arrowShown(automatic));

    // The tutorial's apple came with this start; the next start gives none.
    const int before = apples();
    // At least one, as the bag may hold apples from elsewhere. The check that follows compares
    // with this count and not with a fixed number.
    EXPECT_GE(before, 1);
    start(2);
    // Past the one-second set-up, so a second apple would have been given by now.
    run(1.5f);
    EXPECT_EQ(apples(), before);
}

TEST_F(GamePlayTutorialTest, SkippingAtMissionTwoGoesOnAtTheIslandTripWithoutAnEvent) {
    begin(2, [] { SlotKeys::setString("Tutorial1", "Yes"); });
    click(*gc().SkipTutorialButton);
    // The skip goes from mission 2 straight to 4, leaving out 3, and marks both stages as done
    // even though stage two had only begun.
    EXPECT_EQ(SlotKeys::getInt("Mission"), 4);
    EXPECT_EQ(SlotKeys::getString("Tutorial1"), "Yes");
    EXPECT_EQ(SlotKeys::getString("Tutorial2"), "Yes");
    EXPECT_FALSE(shown(gc().SkipTutorialButton));
    EXPECT_TRUE(shown(gc().Fadebackground));
    // Every stage-two control is back, without its highlight.
    EXPECT_EQ(shownControls(4, 10).size(), 6u);
    EXPECT_TRUE(control("Canvess/Button-Fire").child(0)->activeSelf());
    EXPECT_FALSE(control("Canvess/Button-Fire").child(5)->activeSelf());

    // A Ref reads as null once its object is destroyed, which is how the check after the wait
    // tells a rebuilt scene from one that carried on.
    const dw::Ref<GameController> before = GameController::_instance;
    run(5.0f);
    EXPECT_EQ(before.get(), nullptr);  // the scene was built anew
    ASSERT_NE(GameController::_instance.get(), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
    EXPECT_EQ(gc().MissionTextButton->text(), "Go to the Island");
    // A skipped mission is not a completed one, so no recorded event may have Level in its name.
    for (const std::string& name : analytics().names()) EXPECT_EQ(name.find("Level"), std::string::npos) << name;
}

TEST_F(GamePlayTutorialTest, SkippingAtMissionOneEndsStageOneAndHidesTheMapButtonAgain) {
    begin(1);
    click(*gc().SkipTutorialButton);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 4);
    // Button-FullMap is the one missing from the four: it was the highlighted step when the skip
    // came.
    EXPECT_EQ(shownControls(0, 4), (std::vector<std::string>{"Button-CloseMap", "Look-TrackPad",
                                                              "Joystick-Walk-Region"}));
    for (std::size_t i = 0; i < 4; ++i) {
        // With its handler disabled, a control no longer moves the tutorial on when it is used.
        EXPECT_FALSE(gc().tutorialButtons[i]->getComponent<TutorialHandler>()->enabled());
        EXPECT_FALSE(arrowShown(*gc().tutorialButtons[i]));
    }
}

TEST_F(GamePlayTutorialTest, OutsideItsTwoMissionsTheTutorialLeavesTheControlsAlone) {
    struct Case {
        int mission;
        bool skipShown;
    };
    // Mission 3 still offers the skip button and mission 5 does not; in both, all ten controls are
    // there from the start.
    for (const Case& c : {Case{3, true}, Case{5, false}}) {
        SCOPED_TRACE(c.mission);
        begin(c.mission);
        EXPECT_EQ(shown(gc().SkipTutorialButton), c.skipShown);
        EXPECT_EQ(shownControls(0, 10).size(), 10u);
        // Using the controls advances nothing.
        tap(control("Canvess/Button-Jump"));
        for (const auto& entry : gc().tutorialButtons) {
            EXPECT_FALSE(entry->getComponent<TutorialHandler>()->enabled()) << entry->name();
            // The fire button's child 0 is its bare-hands icon; its tutorial marker is child 5.
            const bool fire = entry->name() == "Button-Fire";
            EXPECT_FALSE(entry->child(fire ? 5 : 0)->activeSelf()) << entry->name();
        }
        // Still unset after the tap on jump, so using a control here does not finish a stage by
        // accident.
        EXPECT_FALSE(SlotKeys::has("Tutorial1"));
    }
}

TEST_F(GamePlayTutorialTest, TheJumpButtonHoldsTheJumpKeyWhilePressed) {
    begin(5, [] { SlotKeys::setString("Tutorial2", "Yes"); });
    dw::SceneObject& jump = control("Canvess/Button-Jump");
    auto& pointer = dw::PointerInput::of(world);
    pointer.pointerDown(centre(jump));
    // The key is read after a frame with the button held, then again after a frame with it
    // released, so a key that stayed down would be caught.
    world.step();
    EXPECT_TRUE(dw::InputState::of(world).isKeyDown("Space"));
    pointer.pointerUp(centre(jump));
    world.step();
    EXPECT_FALSE(dw::InputState::of(world).isKeyDown("Space"));
}

} // namespace
} // namespace gameplay_test
