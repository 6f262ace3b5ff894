// Choosing, starting and erasing save slots; links and quitting.
#include "tests/frontend/main_menu/menu_fixture.h"

#include <string>
#include <vector>

namespace menu_test {
namespace {

using persistence::GlobalKeys;

// The fixture's fixed moment as the menu stores it: month first, then the day, with a 24-hour
// clock.
constexpr const char* kMenuTime = "12/23/2026 13:45:30";

TEST_F(MainMenuTest, AFirstLaunchOffersTwoNewGamesAndStartsTheChosenSlot) {
    open();
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Play");
    EXPECT_TRUE(shown(m.SlotsPannel));
    EXPECT_FALSE(shown(m.CloseThings));
    EXPECT_EQ(m.Slot1_Text->text(), "New Game");
    EXPECT_EQ(m.Slot2_Text->text(), "New Game");

    click("Canvas/SlotsPannel/Slot2");
    EXPECT_EQ(MainMenuController::slotvalue, 2);
    EXPECT_EQ(analytics().names(), std::vector<std::string>{"NewGameSlot2"});
    // The key is spelt "Solt" in the store, followed by the slot number. It marks the slot as
    // used, and only the chosen slot may get it.
    EXPECT_EQ(store().getInt("Solt2"), 1);
    EXPECT_EQ(store().getString("Time2"), kMenuTime);
    EXPECT_FALSE(store().hasKey("Solt1"));
    EXPECT_TRUE(m.LoadingImage->object().activeSelf());

    // Walks along the loading timeline. At 0.9 seconds there is no advert, at 1.1 it has been
    // shown, at 2.9 the menu is still the active scene and at 3.2 the game is. The checks stand on
    // either side of one and three seconds, so a frame more or less does not matter.
    run(0.9);
    EXPECT_TRUE(ads.calls.empty());
    run(0.2);
    EXPECT_EQ(ads.calls, std::vector<std::string>{"ShowInterstitial"});
    run(1.8);
    EXPECT_EQ(world.scenes().activeSceneName(), "MainMenu");
    run(0.3);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
    EXPECT_NE(world.find("GamePlayRoot"), nullptr);
    // The slot is static, which is how the choice outlives the menu's scene.
    EXPECT_EQ(MainMenuController::slotvalue, 2);
}

TEST_F(MainMenuTest, TheLoadingBarShowsTheLoadProgressScaledToFull) {
    open();
    MainMenuControllerComponent& m = menu();
    m.LoadGame(1);
    // Goes right up to the point where the scene load begins, so that the loop below samples the
    // bar frame by frame.
    run(3.0);
    std::vector<float> fills;
    // The limit of ten samples ends the loop even if the scene never changes; the last check then
    // fails instead of the test hanging.
    while (world.scenes().activeSceneName() == "MainMenu" && fills.size() < 10) {
        fills.push_back(m.LoadingFill->fillAmount());
        world.step();
    }
    // Two samples are the fewest that can show the bar not going backwards, and back() below needs
    // at least one.
    ASSERT_GE(fills.size(), 2u);
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
    EXPECT_GT(fills.back(), 0.5f);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
}

TEST_F(MainMenuTest, AUsedSlotShowsItsDateAndContinues) {
    open([] {
        dw::prefs().setInt("Solt1", 1);
        dw::prefs().setString("Time1", "01/02/2026 10:11:12");
        dw::prefs().setInt("Mission1", 7);
    });
    MainMenuControllerComponent& m = menu();
    m.NewGame();
    EXPECT_EQ(m.Slot1_Text->text(), "01/02/2026 10:11:12");
    EXPECT_EQ(m.Slot2_Text->text(), "New Game");
    m.LoadGame(1);
    EXPECT_EQ(analytics().names(), std::vector<std::string>{"LoadGameSlot1"});
    // Continuing stamps the slot with the present moment, replacing the older date shown on its
    // button.
    EXPECT_EQ(store().getString("Time1"), kMenuTime);
    // Asked for plain "Mission", SlotKeys reads "Mission1", because LoadGame has made slot 1 the
    // current one.
    EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), 7);
}

// The cooking job goes with the rest: left, the next game in the slot got a cooked meat for free.
TEST_F(MainMenuTest, ErasingASlotKeepsItsTutorialAndDateAndReadsNewGameAgain) {
    open([] {
        // Both slots get the same data, so anything missing from slot 2 afterwards was wrongly
        // erased along with slot 1.
        for (int slot : {1, 2}) {
            const std::string n = std::to_string(slot);
            dw::prefs().setInt("Solt" + n, 1);
            dw::prefs().setString("Time" + n, "01/02/2026 10:11:12");
            dw::prefs().setInt("Mission" + n, 12);
            dw::prefs().setString("Tutorial1" + n, "Yes");
            dw::prefs().setString("Campfire" + n, "Done");
            dw::prefs().setFloat("MeatTimer" + n, 0.5f);
        }
    });
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Play");
    click("Canvas/SlotsPannel/Reset1");
    EXPECT_EQ(MainMenuController::slotvalue, 1);
    EXPECT_FALSE(store().hasKey("Mission1"));
    EXPECT_FALSE(store().hasKey("Campfire1"));
    EXPECT_FALSE(store().hasKey("Solt1"));
    // The key's own name ends in 1, so slot 1 has "Tutorial11"; the second digit is the slot.
    EXPECT_TRUE(store().hasKey("Tutorial11"));
    EXPECT_FALSE(store().hasKey("MeatTimer1"));
    EXPECT_TRUE(store().hasKey("MeatTimer2"));
    EXPECT_EQ(store().getString("Time1"), "01/02/2026 10:11:12");
    EXPECT_EQ(store().getInt("Mission2"), 12);
    // The date is still stored, so the label must go by the used mark, "Solt1", and not by whether
    // there is a date.
    EXPECT_EQ(m.Slot1_Text->text(), "New Game");
    EXPECT_EQ(m.Slot2_Text->text(), "01/02/2026 10:11:12");
    EXPECT_TRUE(shown(m.SlotsPannel));

    click("Canvas/SlotsPannel/Back");
    EXPECT_FALSE(shown(m.SlotsPannel));
    EXPECT_TRUE(shown(m.CloseThings));
    // An argument that is not recognised leaves both panels as they are.
    m.SLotsPannelFun("Forward");
    EXPECT_TRUE(shown(m.CloseThings));
}

TEST_F(MainMenuTest, QuittingAsksFirstAndOnlyYesQuits) {
    open();
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Exit");
    EXPECT_TRUE(shown(m.ExitDlg));
    EXPECT_FALSE(shown(m.CloseThings));
    click("Canvas/ExitDlg/No");
    EXPECT_FALSE(shown(m.ExitDlg));
    EXPECT_TRUE(shown(m.CloseThings));
    // Neither opening the dialog nor answering No may request a quit; the dialog is then opened
    // afresh for Yes.
    EXPECT_FALSE(world.quitRequested());
    click("Canvas/CloseThings/Exit");
    click("Canvas/ExitDlg/Yes");
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MainMenuTest, LinksOpenInTheBrowserOnlyAsWebAddresses) {
    open();
    click("Canvas/CloseThings/Privacy");
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(services().browser().opened().size(), 1u);
    // rfind limited to position 0 matches only at the very start, so it asks whether the address
    // begins with https.
    EXPECT_EQ(services().browser().opened().front().rfind("https://", 0), 0u);
    // Neither a file path nor a script is a web address, so the count must stay at the one link
    // opened above.
    menu().OnLink("file:///etc/passwd");
    menu().OnLink("javascript:alert(1)");
    EXPECT_EQ(services().browser().opened().size(), 1u);
}

} // namespace
} // namespace menu_test
