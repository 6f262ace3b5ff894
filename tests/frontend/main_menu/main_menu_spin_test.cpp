// The daily spin, its countdown and the calendar's claim.
#include "tests/frontend/main_menu/menu_fixture.h"

#include "world/stations/time_counter.h"

#include <string>

namespace menu_test {
namespace {

using persistence::GlobalKeys;

TEST_F(MainMenuTest, OpeningAndClosingTheWheelSwapsItWithTheMainButtons) {
    open();
    MainMenuControllerComponent& m = menu();
    // Start from a face other than the first, so that Spin/1 after the click can only come from
    // opening the wheel.
    m.SpinChangeImage->setSprite("Spin/4");
    click("Canvas/CloseThings/DailySpin");
    EXPECT_TRUE(shown(m.SpinDlg));
    EXPECT_TRUE(shown(m.ModelDaily));
    EXPECT_FALSE(shown(m.CloseThings));
    EXPECT_EQ(m.SpinChangeImage->sprite(), "Spin/1");
    click("Canvas/SpinDlg/Close");
    EXPECT_FALSE(shown(m.SpinDlg));
    EXPECT_FALSE(shown(m.ModelDaily));
    EXPECT_TRUE(shown(m.CloseThings));
}

TEST_F(MainMenuTest, ASpinShowsFortyFacesInTwoSecondsAndKeepsTheLastAsThePrize) {
    open();
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/DailySpin");
    click("Canvas/SpinDlg/DailyRewardButton");
    EXPECT_FALSE(m.DailyRewardButton->interactable());
    // 1.9 s is 114 frames, just short of the end: the prize must not be stored, nor the spark
    // played, while faces still change. The next 0.2 s, 12 frames more, carry the spin past two
    // seconds.
    run(1.9);
    EXPECT_FALSE(store().hasKey("SpinValue"));
    EXPECT_EQ(oneShots("sounds/Spark"), 0u);
    run(0.2);
    ASSERT_TRUE(store().hasKey("SpinValue"));
    EXPECT_EQ(m.count, MainMenuControllerComponent::kSpinSteps);
    EXPECT_EQ(oneShots("sounds/SpinTick"), 40u);
    EXPECT_EQ(oneShots("sounds/Spark"), 1u);
    const int prize = GlobalKeys::getInt("SpinValue");
    ASSERT_GE(prize, 1);
    ASSERT_LE(prize, 6);
    EXPECT_EQ(m.SpinChangeImage->sprite(), "Spin/" + std::to_string(prize));
    EXPECT_EQ(GlobalKeys::getString("DailyReward"), "false");
    EXPECT_EQ(store().getInt(MainMenuControllerComponent::kSpinDayKey), persistence::LocalClock::dayNumber(kMenuMoment));
    // Another 60 frames add no tick, so the chain of faces has ended; the button stays locked
    // after the spin as well.
    run(1.0);
    EXPECT_EQ(oneShots("sounds/SpinTick"), 40u);
    EXPECT_FALSE(m.DailyRewardButton->interactable());
}

TEST_F(MainMenuTest, ASpinAtQuarterToTwoCountsDownElevenHoursAndAQuarterOnce) {
    open();
    MainMenuControllerComponent& m = menu();
    TimeCounter* countdown = m.Timeobj.get();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->object().activeInHierarchy());
    m.SpinRun("Open");
    m.SpinRun("Run");
    // From the held clock, 13:45:30, the hours come out as 24 - 13 = 11 and the minutes as 60 - 45
    // = 15. The clock's 30 seconds do not enter, so the countdown starts at 11:15:00.
    EXPECT_EQ(countdown->Hours, 11.0f);
    EXPECT_EQ(countdown->Minutes, 15.0f);
    EXPECT_EQ(countdown->Seconds, 0.0f);
    EXPECT_TRUE(countdown->check);
    EXPECT_TRUE(countdown->object().activeInHierarchy());
    world.step();
    run(3.0);
    // One chain of ticks: three seconds take three seconds off.
    EXPECT_EQ(countdown->Minutes, 14.0f);
    EXPECT_EQ(countdown->Seconds, 57.0f);
    world.step();  // the text follows at the next frame's update
    const dw::Text* shownTime = find("Canvas/SpinDlg/TimerText")->getComponent<dw::Text>();
    // The text carries minutes and seconds only: 11:14:57 left reads as 14:57.
    EXPECT_EQ(shownTime->text(), "14:57");
}

TEST_F(MainMenuTest, ARunningOutCountdownTakesOnlyItsOwnObject) {
    persistence::LocalClock::Fixed lateEvening({2026, 12, 23, 23, 59, 0});
    open();
    MainMenuControllerComponent& m = menu();
    m.SpinRun("Run");
    TimeCounter* countdown = m.Timeobj.get();
    ASSERT_NE(countdown, nullptr);
    countdown->Hours = 0.0f;
    countdown->Minutes = 0.0f;
    countdown->Seconds = 2.0f;
    run(3.5);
    EXPECT_EQ(m.Timeobj.get(), nullptr);
    EXPECT_EQ(menuPtr(), &m);
    // The search also sees hidden objects, so null means that the countdown is gone and not merely
    // hidden, while the controller is still the same one.
    EXPECT_EQ(find("MainMenuController/SpinCountdown"), nullptr);
}

TEST_F(MainMenuTest, ASecondRunRestartsTheWheelInsteadOfTurningTwo) {
    open();
    MainMenuControllerComponent& m = menu();
    m.SpinRun("Run");
    run(1.0);
    m.SpinRun("Run");
    // Counted from the second run, 2.1 s is enough for a full spin; from the first it is 3.1 s. If
    // the first chain still ran, it would end on its own and could play a second spark.
    run(2.1);
    EXPECT_EQ(m.count, MainMenuControllerComponent::kSpinSteps);
    EXPECT_EQ(oneShots("sounds/Spark"), 1u);
    run(1.0);
    EXPECT_EQ(m.count, MainMenuControllerComponent::kSpinSteps);
}

TEST_F(MainMenuTest, ACalendarClaimOfAPrizeUnitWaitsAsThatPrize) {
    const std::pair<const char*, int> prizes[] = {{"Apple", 1}, {"Meat", 2}, {"Coconut", 3},
                                                  {"Wood", 4},  {"Stone", 5}, {"Metal", 6}};
    open();
    for (const auto& [unit, prize] : prizes) {
        SCOPED_TRACE(unit);
        // Emptied for each unit, or the previous prize's keys could pass for this claim's.
        store().deleteAll();
        menu().claimCalendarReward(unit);
        EXPECT_EQ(GlobalKeys::getInt("SpinValue"), prize);
        EXPECT_EQ(GlobalKeys::getString("DailyReward"), "false");
    }
    EXPECT_EQ(oneShots("sounds/Spark"), 6u);
    // Metal's claim left both keys behind; without clearing them the checks for Gold, which is not
    // among the six prize units, would fail.
    store().deleteAll();
    menu().claimCalendarReward("Gold");
    EXPECT_FALSE(store().hasKey("SpinValue"));
    EXPECT_FALSE(store().hasKey("DailyReward"));
}

} // namespace
} // namespace menu_test
