/*
 * Drives the save panel's component in a small UI world backed by the in-memory store. Opening the
 * panel puts stored dates on the slot labels, and saving copies the active slot, stamps the
 * target, updates its label and shows an indicator for one second of game time. Tests call open()
 * before saving and then step frames to move that second along.
 */
#include "persistence/saved_game.h"

#include "persistence/local_clock.h"
#include "persistence/store_fixture.h"
#include "platform/engine/world.h"
#include "platform/ui/testing/ui_fixture.h"

namespace {

using persistence::LocalClock;

// The gameplay scene's save panel: two slot buttons' labels, the saving indicator and the
// component, the panel starting hidden as it does in play.
class SavePanel : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        dw::World::ConstructionScope scope(ui.world());
        panel = &ui.panel("SavePanel", {640, 360}, {400, 300});
        panel->setActive(false);
        slot1 = &ui.label("Slot1", "Slot 1", {0, 50}, {200, 40}, panel);
        slot2 = &ui.label("Slot2", "Slot 2", {0, -50}, {200, 40}, panel);
        indicator = &ui.panel("SaveGameLoading", {640, 100}, {300, 60});
        indicator->setActive(false);
        // Added while the panel is inactive, so dates a test stores after SetUp are still picked
        // up when open() activates the panel.
        saved = &panel->addComponent<SavedGame>();
        saved->SaveSlot1_Text = slot1;
        saved->SaveSlot2_Text = slot2;
        saved->SaveGameLoading = indicator;
        // Has to follow StoreTest::SetUp, which puts the active slot back to 0.
        useSlot(1);
    }

    void open() {
        panel->setActive(true);
        ui.world().step();
    }
    void stepSeconds(double seconds) {
        // Counts 60 frames to the second. The added 0.5 rounds to the nearest frame, so 0.9 gives
        // 54 and 0.2 gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) ui.world().step();
    }

    dw::UiFixture ui;
    dw::SceneObject* panel = nullptr;
    dw::SceneObject* indicator = nullptr;
    dw::Text* slot1 = nullptr;
    dw::Text* slot2 = nullptr;
    SavedGame* saved = nullptr;
};

TEST_F(SavePanel, OpeningShowsTheStoredDatesAndKeepsTheSceneLabelOfAnUnsavedSlot) {
    store().setString("Time2", "05/06/2026 07:08:09");
    open();
    EXPECT_EQ(slot1->text(), "Slot 1");
    EXPECT_EQ(slot2->text(), "05/06/2026 07:08:09");
}

TEST_F(SavePanel, SavingIntoTheOtherSlotCopiesDatesItAndShowsTheIndicatorForOneSecond) {
    open();
    // Written after opening, so the save has to copy what the store holds at that moment.
    store().setInt("Mission1", 9);
    store().setString("Campfire1", "Done");
    LocalClock::Fixed clock({2026, 3, 4, 13, 45, 0});

    saved->SaveSlotsData(2);

    EXPECT_EQ(store().getInt("Mission2"), 9);
    EXPECT_TRUE(store().hasKey("Campfire2"));
    EXPECT_EQ(store().getInt("Solt2"), 1);
    EXPECT_EQ(slot2->text(), "03/04/2026 13:45:00");
    EXPECT_EQ(slot1->text(), "Slot 1");
    EXPECT_EQ(MainMenuController::slotvalue, 1);
    EXPECT_TRUE(indicator->activeSelf());
    // 54 frames fall short of the one second, and 12 more make 66, or 1.1 seconds, which is past
    // it.
    stepSeconds(0.9);
    EXPECT_TRUE(indicator->activeSelf());
    stepSeconds(0.2);
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SavePanel, WhilePausedTheIndicatorStaysUntilPlayResumes) {
    open();
    ui.world().setTimeScale(0.0f);
    saved->SaveSlotsData(1);
    // These 180 frames run at time scale 0 and add nothing to the wait, so a full second is still
    // due after play resumes.
    stepSeconds(3.0);
    EXPECT_TRUE(indicator->activeSelf());
    ui.world().setTimeScale(1.0f);
    stepSeconds(1.1);
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SavePanel, ClosingThePanelDuringTheWaitTakesTheIndicatorDownWithIt) {
    open();
    saved->SaveSlotsData(2);
    panel->setActive(false);
    ui.world().step();
    // The indicator is not a child of the panel, and activeSelf reads its own flag, so hiding the
    // panel is not enough: the component has to switch it off.
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SavePanel, ASlotNumberBeyondTwoIsWrittenButShownOnNeitherButton) {
    open();
    store().setInt("Mission1", 3);
    // The store accepts a slot number that has no label, and the save must neither fail nor change
    // the two existing labels.
    saved->SaveSlotsData(3);
    EXPECT_EQ(store().getInt("Mission3"), 3);
    EXPECT_EQ(store().getInt("Solt3"), 1);
    EXPECT_TRUE(store().hasKey("Time3"));
    EXPECT_EQ(slot1->text(), "Slot 1");
    EXPECT_EQ(slot2->text(), "Slot 2");
}

} // namespace
