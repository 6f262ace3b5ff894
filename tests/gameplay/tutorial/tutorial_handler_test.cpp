// The tutorial's step handlers on a small HUD of their own: controls with their arrows, the touch
// controls that drive them, a map, and a controller that only holds the skip button and the bag
// arrow (its object stays hidden, so none of its own scene start runs).
#include "gameplay/game_controller.h"
#include "gameplay/tutorial/tutorial_handler.h"
#include "gameplay/tutorial/tutorial_map_hook.h"
#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/kits/touch/touch_button.h"
#include "platform/kits/touch/touch_joystick.h"
#include "platform/kits/touch/touch_pad.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/testing/ui_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using persistence::SlotKeys;

namespace {

// Drives chains of tutorial steps and checks which control holds the highlight after each trigger.
// Each test stores the mission number or a stage key, builds controls with control(), joins them
// with link(), and steps the world once so the handlers can wake before anything is pressed. A
// step is then advanced by a pointer press, a direct InvItemsHandle call or the map. Because
// link() hides the following control, that control turning active is the proof of a handover.
// Finished stages are read back from the slot keys and the skip button.
class TutorialHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Slot and controller state lives in statics that outlast a test, so both sets are cleared
        // before anything here is built.
        persistence::resetClassValues();
        gameplay::resetClassValues();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        MainMenuController::slotvalue = 1;
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& holder = world().createObject("GameController");
        // Hidden before the controller is added, so the component never sits on an active object.
        holder.setActive(false);
        controller = &holder.addComponent<GameController>();
        GameController::_instance = controller;
        skip = &ui.panel("SkipTutorialButton", {640, 680}, {200, 40});
        bagArrow = &ui.panel("InvArrowTutorial", {100, 600}, {40, 40});
        bagArrow->setActive(false);
        controller->SkipTutorialButton = skip;
        controller->InvArrowTutorial = bagArrow;
    }
    void TearDown() override {
        // Both globals point at things this fixture owns. They are cleared here, while the objects
        // still exist, so nothing can reach them through a dangling pointer once the members are
        // destroyed.
        GameController::_instance = nullptr;
        dw::setActivePreferenceStore(nullptr);
        persistence::resetClassValues();
    }

    dw::World& world() { return ui.world(); }

    // A control with its arrow as child 0 and children up to lastChild, all hidden, and an
    // enabled handler; at x along the bottom row.
    TutorialHandler& control(const std::string& name, float x, int lastChild = 1) {
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& object = ui.panel(name, {x, 100}, {80, 80});
        // The bound is inclusive: the default lastChild of 1 makes two children, and 5 makes six,
        // with indexes 0 to 5.
        for (int i = 0; i <= lastChild; ++i) {
            ui.rect("Child" + std::to_string(i), {0, 0}, {10, 10}, &object).object().setActive(false);
        }
        return object.addComponent<TutorialHandler>();
    }
    // Reads the child's own switch and ignores its parents, so a child can count as shown while
    // its control is hidden.
    static bool childShown(const TutorialHandler& handler, std::size_t index) {
        return handler.object().child(index)->activeSelf();
    }
    // The world steps once with the pointer down and once after it is up, so per-frame code gets
    // to see both the held and the released state.
    void press(const TutorialHandler& handler) {
        ui.pointer().pointerDown(dw::UiFixture::screenPoint(handler.object()));
        world().step();
        ui.pointer().pointerUp(dw::UiFixture::screenPoint(handler.object()));
        world().step();
    }
    // Hiding the target is part of the setup: without it, a later check that the target is active
    // would pass with no handover at all.
    static void link(TutorialHandler& from, TutorialHandler& to) {
        from.NextButton = &to.object();
        to.object().setActive(false);
    }

    dw::UiFixture ui;
    GameController* controller = nullptr;
    dw::SceneObject* skip = nullptr;
    dw::SceneObject* bagArrow = nullptr;

private:
    // Declared after ui, so it is destroyed before the world is. That is harmless only because
    // TearDown has already unset the active store.
    std::unique_ptr<dw::PreferenceStore> m_store;
};

TEST_F(TutorialHandlerTest, APressedControlAtMissionTwoHandsTheHighlightOnOnce) {
    SlotKeys::setInt("Mission", 2);
    TutorialHandler& jump = control("Button-Jump", 100);
    jump.object().addComponent<dw::touch::TouchButton>();
    // Six children, because the checks below read child 5 as well as 0 and 1.
    TutorialHandler& fire = control("Button-Fire", 300, 5);
    fire.object().addComponent<dw::touch::TouchButton>();
    TutorialHandler& bag = control("Button-InevDlg", 500);
    link(jump, fire);
    link(fire, bag);
    // No earlier step lit this arrow, so it is switched on by hand; otherwise finding it hidden
    // after the press would prove nothing.
    jump.object().child(0)->setActive(true);
    world().step();

    press(jump);
    EXPECT_FALSE(jump.enabled());
    EXPECT_FALSE(jump.flag);
    EXPECT_FALSE(childShown(jump, 0));
    ASSERT_TRUE(fire.object().activeSelf());
    // The fire button shows its marker and its second picture, not its first.
    EXPECT_TRUE(childShown(fire, 5));
    EXPECT_FALSE(childShown(fire, 0));
    EXPECT_TRUE(childShown(fire, 1));

    press(fire);
    EXPECT_FALSE(fire.enabled());
    EXPECT_FALSE(childShown(fire, 5));
    ASSERT_TRUE(bag.object().activeSelf());
    EXPECT_TRUE(childShown(bag, 0));

    // A done step stays done: pressing again changes nothing.
    jump.object().child(0)->setActive(true);
    // The arrow was lit again just before. If the finished handler still reacted, it would hide
    // child 0 as it did the first time.
    press(jump);
    EXPECT_TRUE(childShown(jump, 0));
}

TEST_F(TutorialHandlerTest, PressesCountOnlyAtMissionTwoAndNotOnTheDialogButtons) {
    struct Case {
        int mission;
        const char* name;
        bool advances;
    };
    // The first three rows keep the name and vary the mission; the last four keep mission 2 and
    // vary the name. Each refusal therefore has one cause.
    const Case cases[] = {
        {2, "Button-Jump", true},         {1, "Button-Jump", false},         {3, "Button-Jump", false},
        {2, "Button-CraftingDlg", false}, {2, "Button-MissionAndTask", false}, {2, "AutoButton", false},
        {2, "Button-InevDlg", false},
    };
    float x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + " " + c.name);
        SlotKeys::setInt("Mission", c.mission);
        TutorialHandler& step = control(c.name, x);
        step.object().addComponent<dw::touch::TouchButton>();
        TutorialHandler& next = control("Next", x + 60);
        link(step, next);
        world().step();
        press(step);
        EXPECT_EQ(next.object().activeSelf(), c.advances);
        // Advancing and staying enabled are opposites: a step that hands on switches itself off,
        // and one that refuses must stay ready.
        EXPECT_EQ(step.enabled(), !c.advances);
        // The used control is hidden and the next pair is placed 130 further along, so x runs 100,
        // 230 and on to 880 and a press meets only its own row's control.
        step.object().setActive(false);
        x += 130;
    }
}

TEST_F(TutorialHandlerTest, WalkingEndsStageOneAndLookingHighlightsTheJoystick) {
    SlotKeys::setInt("Mission", 1);
    TutorialHandler& look = control("Look-TrackPad", 200);
    look.object().addComponent<dw::touch::TouchPad>();
    TutorialHandler& walk = control("Joystick-Walk-Region", 500);
    walk.object().addComponent<dw::touch::TouchJoystick>();
    link(look, walk);
    world().step();

    press(look);
    EXPECT_FALSE(look.enabled());
    ASSERT_TRUE(walk.object().activeSelf());
    // The joystick is highlighted by child 1, whereas the bag button in the mission two chain gets
    // child 0.
    EXPECT_TRUE(childShown(walk, 1));
    // Looking only hands on. The stage key must still be absent and the skip button still up until
    // the walk control is used.
    EXPECT_FALSE(SlotKeys::has("Tutorial1"));
    EXPECT_TRUE(skip->activeSelf());

    // Lit by hand, since the handover showed child 1; the press must be what hides child 0.
    walk.object().child(0)->setActive(true);
    press(walk);
    EXPECT_FALSE(walk.enabled());
    EXPECT_FALSE(childShown(walk, 0));
    EXPECT_EQ(SlotKeys::getString("Tutorial1"), "Yes");
    EXPECT_FALSE(skip->activeSelf());
}

// Adds a map whose own button doubles as the second tutorial step. The chain runs from open to
// close to look, and only the first two are listed in the hook's mapSteps. The base SetUp must run
// first, as it installs the store that receives the mission number and the controller the steps
// work with.
class TutorialMapTest : public TutorialHandlerTest {
protected:
    void SetUp() override {
        TutorialHandlerTest::SetUp();
        SlotKeys::setInt("Mission", 1);
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& holder = ui.rect("MiniMap", {1100, 600}, {100, 100}).object();
        map = &holder.addComponent<dw::minimap::Minimap>();
        dw::SceneObject& full = ui.rect("FullMap", {640, 360}, {600, 400}).object();
        full.setActive(false);
        map->fullMap = &full;
        open = &control("Button-FullMap", 100);
        close = &control("Button-CloseMap", 300);
        // From here on, the close button is visible only when both it and the full map are active;
        // link() below switches off the button's own flag.
        close->object().setParent(&full);
        map->mapButton = &close->object();
        look = &control("Look-TrackPad", 500);
        link(*open, *close);
        link(*close, *look);
        for (TutorialHandler* step : {open, close, look}) step->map = map;
        holder.addComponent<TutorialMapHook>().mapSteps = {open, close};
    }
    dw::minimap::Minimap* map = nullptr;
    TutorialHandler* open = nullptr;
    TutorialHandler* close = nullptr;
    TutorialHandler* look = nullptr;
};

TEST_F(TutorialMapTest, OpeningAndClosingTheFullMapWalkTheMapSteps) {
    world().step();
    map->toggleFullMap();
    EXPECT_FALSE(open->enabled());
    // Checked in the hierarchy, so this needs the full map open as well as the button switched on.
    EXPECT_TRUE(close->object().activeInHierarchy());
    EXPECT_TRUE(childShown(*close, 0));
    EXPECT_TRUE(map->stepFlag);  // raised again for the next toggle
    // The close button is up during this frame, the condition that advances the open step in the
    // next test. It must not carry the close step along too.
    world().step();
    EXPECT_TRUE(close->enabled());  // its own step waits for the next toggle

    map->toggleFullMap();
    EXPECT_FALSE(close->enabled());
    EXPECT_TRUE(look->object().activeSelf());
    EXPECT_TRUE(childShown(*look, 0));
}

TEST_F(TutorialMapTest, TheMapButtonComingUpAdvancesTheMapStepWithoutAToggle) {
    world().step();
    // The map and its button are switched on directly, bypassing toggleFullMap, so the advance has
    // to come from the frame that follows.
    map->fullMap->setActive(true);
    close->object().setActive(true);
    world().step();
    EXPECT_FALSE(open->enabled());
    EXPECT_FALSE(open->flag);
    EXPECT_TRUE(childShown(*close, 0));
}

TEST_F(TutorialMapTest, TheMapIsInertOnceStageOneIsDoneOrAfterMissionOne) {
    // Two separate reasons for doing nothing: mission 1 with Tutorial1 stored, then mission 2
    // without it.
    for (int mission : {1, 2}) {
        SCOPED_TRACE(mission);
        SlotKeys::setInt("Mission", mission);
        if (mission == 1) SlotKeys::setString("Tutorial1", "Yes");
        world().step();
        map->toggleFullMap();
        // With the toggle already tried, this also brings the button up, so both triggers from the
        // tests above are exercised.
        close->object().setActive(true);
        world().step();
        EXPECT_TRUE(open->enabled());
        EXPECT_TRUE(map->stepFlag);
        EXPECT_FALSE(look->object().activeSelf());
        map->toggleFullMap();
        close->object().setActive(false);
        // Without this, the stored key would still be there in the mission 2 round and could be
        // what holds the steps back.
        SlotKeys::remove("Tutorial1");
    }
}

TEST_F(TutorialHandlerTest, DialogClicksWalkStageTwoAndTheAutoButtonEndsIt) {
    SlotKeys::setInt("Mission", 2);
    TutorialHandler& bag = control("Button-InevDlg", 100);
    TutorialHandler& craft = control("Button-CraftingDlg", 300);
    TutorialHandler& automatic = control("AutoButton", 500);
    link(bag, craft);
    link(craft, automatic);
    world().step();

    craft.setEnabled(false);
    craft.InvItemsHandle();  // a handler not yet woken does nothing
    EXPECT_FALSE(automatic.object().activeSelf());
    craft.setEnabled(true);

    // Called directly, because a pointer press on this button does not advance the step, as the
    // table test shows.
    bag.InvItemsHandle();
    EXPECT_FALSE(bag.enabled());
    EXPECT_TRUE(craft.object().activeSelf());
    EXPECT_TRUE(childShown(craft, 0));
    EXPECT_TRUE(bagArrow->activeSelf());

    craft.InvItemsHandle();
    EXPECT_TRUE(automatic.object().activeSelf());
    EXPECT_FALSE(childShown(craft, 0));
    // Two of the three steps are done, but the stage is recorded only by the last one.
    EXPECT_FALSE(SlotKeys::has("Tutorial2"));

    automatic.object().child(0)->setActive(true);
    // This control has no NextButton: its click ends the chain, stores the key, hides its arrow
    // and takes down the skip button.
    automatic.InvItemsHandle();
    EXPECT_EQ(SlotKeys::getString("Tutorial2"), "Yes");
    EXPECT_FALSE(automatic.enabled());
    EXPECT_FALSE(childShown(automatic, 0));
    EXPECT_FALSE(skip->activeSelf());
}

TEST_F(TutorialHandlerTest, DialogClicksDoNothingOnceStageTwoIsDone) {
    SlotKeys::setString("Tutorial2", "Yes");
    TutorialHandler& bag = control("Button-InevDlg", 100);
    TutorialHandler& craft = control("Button-CraftingDlg", 300);
    link(bag, craft);
    world().step();
    // The same call that starts the walk above. With Tutorial2 stored, it must not disable the bag
    // step, show the crafting button or light the bag arrow.
    bag.InvItemsHandle();
    EXPECT_TRUE(bag.enabled());
    EXPECT_FALSE(craft.object().activeSelf());
    EXPECT_FALSE(bagArrow->activeSelf());
}

} // namespace
