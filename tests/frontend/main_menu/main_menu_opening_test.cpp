// What the menu shows and applies when it opens, and the settings controls.
#include "tests/frontend/main_menu/menu_fixture.h"

#include "gameplay/loading_hints.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/dropdown.h"
#include "world/stations/time_counter.h"

#include <string>

namespace menu_test {
namespace {

using persistence::GlobalKeys;

TEST_F(MainMenuTest, AFirstLaunchOpensOnTheDefaults) {
    // The function passed to open runs before the menu starts. Here it leaves the pointer locked
    // and hidden, as play would, so the menu has to free it by itself.
    open([this] {
        dw::CursorState::of(world).setLocked(true);
        dw::CursorState::of(world).setVisible(false);
    });
    EXPECT_FALSE(dw::CursorState::of(world).locked());
    EXPECT_TRUE(dw::CursorState::of(world).visible());
    MainMenuControllerComponent& m = menu();
    EXPECT_EQ(world.display().targetFrameRate, 60);
    EXPECT_TRUE(world.display().neverSleep);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(world.display().qualityLevel, 1);
    // The list counts from 0 and the quality levels from 1, so level 1 is entry 0; the later tests
    // pair 4 with 3 and 5 with 4.
    EXPECT_EQ(m.dropdwn->value(), 0);
    EXPECT_FLOAT_EQ(m.Volumeslider->value(), 0.7f);
    EXPECT_FLOAT_EQ(SoundManager::Instance->audio_source->volume(), 0.7f);
    EXPECT_EQ(musicStarts("sounds/GameplayMusic1"), 1u);
    EXPECT_TRUE(shown(m.BirdSound));
    EXPECT_EQ(musicStarts("sounds/BirdAmbience"), 1u);
    // The switch is a mute: 0 means that music and birds play, 1 that they are silent. The stored
    // "sound" key uses the same sense.
    EXPECT_EQ(m.SoundHandler->value(), 0.0f);
    // No "Mode" stored: the island plays the camera's own first person, and the menu says so.
    EXPECT_TRUE(shown(m.FPSbutton));
    EXPECT_FALSE(shown(m.TPSbutton));
    EXPECT_EQ(m.ControlHandler->value(), 1.0f);
    EXPECT_EQ(m.PickItemHandler->value(), 0.0f);
    EXPECT_TRUE(m.DailyRewardButton->interactable());
    // Opening applies the settings without their handlers storing anything or clicking.
    EXPECT_FALSE(store().hasKey("Mode"));
    EXPECT_FALSE(store().hasKey("Volume"));
    EXPECT_EQ(oneShots("sounds/ButtonClick"), 0u);
    // The menu finds its countdown by itself, on the SpinCountdown child.
    EXPECT_EQ(m.Timeobj.get(), find("MainMenuController/SpinCountdown")->getComponent<TimeCounter>());
}

TEST_F(MainMenuTest, TheLoadingPictureAndHintAreOneDrawAmongTheFirstFour) {
    open();
    MainMenuControllerComponent& m = menu();
    ASSERT_EQ(m.loadings.size(), 5u);
    EXPECT_EQ(m.loadings.front(), "Loading/1");
    const std::string& picture = m.LoadingImage->sprite();
    // The prefix is checked first because the number is cut off after its eight characters, and
    // stoi throws when no digits follow.
    ASSERT_EQ(picture.rfind("Loading/", 0), 0u);
    const int drawn = std::stoi(picture.substr(8));
    ASSERT_GE(drawn, 1);
    // Five pictures are listed, but the draw covers only the first four.
    ASSERT_LE(drawn, 4);
    // Picture and hint share one draw: picture 3 goes with the hint at index 2.
    EXPECT_EQ(m.HintTextLoading->text(), gameplay::kLoadingHints[static_cast<std::size_t>(drawn - 1)]);
}

TEST_F(MainMenuTest, StoredSettingsAreShownAndAppliedWhenTheMenuOpens) {
    // Every value stored here differs from what a first launch shows, except the camera mode, so a
    // setting that was not read would be noticed.
    open([] {
        GlobalKeys::setInt("Graphic", 4);
        GlobalKeys::setFloat("Volume", 0.25f);
        GlobalKeys::setInt("sound", 1);
        GlobalKeys::setString("Mode", "First");
        GlobalKeys::setString("PickItemMode", "Auto");
    });
    MainMenuControllerComponent& m = menu();
    EXPECT_EQ(world.display().qualityLevel, 4);
    EXPECT_EQ(m.dropdwn->value(), 3);
    EXPECT_FLOAT_EQ(m.Volumeslider->value(), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::Instance->audio_source->volume(), 0.25f);
    // With "sound" at 1 the music and the birds are never started, though the stored volume is
    // still applied for when they are.
    EXPECT_EQ(musicStarts("sounds/GameplayMusic1"), 0u);
    EXPECT_FALSE(shown(m.BirdSound));
    EXPECT_EQ(musicStarts("sounds/BirdAmbience"), 0u);
    EXPECT_EQ(m.SoundHandler->value(), 1.0f);
    EXPECT_TRUE(shown(m.FPSbutton));
    EXPECT_FALSE(shown(m.TPSbutton));
    EXPECT_EQ(m.ControlHandler->value(), 1.0f);
    EXPECT_EQ(m.PickItemHandler->value(), 1.0f);
}

// Loads the menu once per case with a stored reward key, the day of the last spin and the button's
// state in the scene. It then checks the button, the key and the countdown.
TEST_F(MainMenuTest, TheSpinButtonFollowsTheDailyRewardKeyAndANewDayBringsItBack) {
    const int today = persistence::LocalClock::dayNumber(kMenuMoment);
    // sceneState is how the scene itself leaves the button, and after is the key's value once the
    // menu has opened, with nullptr meaning that there must be no key.
    struct Case {
        const char* stored;  // nullptr: no key
        int spinDay;
        bool sceneState;
        bool interactable;
        const char* after;
    };
    // A "false" key blocks the button on the day of the spin and on any case dated later; a spin
    // from yesterday turns the key back to "true" and frees the button. With no key the button
    // keeps the scene's state and nothing is written, which is why that case appears with both
    // states.
    const Case cases[] = {
        {"false", today, true, false, "false"},
        {"false", today - 1, false, true, "true"},
        {"false", today + 1, true, false, "false"},  // the clock set back a day: no second spin
        {"true", today, false, true, "true"},
        {nullptr, 0, false, false, nullptr},
        {nullptr, 0, true, true, nullptr},
    };
    world.scenes().loadScene("StartUp");
    world.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "<none>") + " day " + std::to_string(c.spinDay));
        // Removes what the previous case stored, or the cases without a key would inherit one.
        store().deleteAll();
        if (c.stored) GlobalKeys::setString("DailyReward", c.stored);
        store().setInt(MainMenuControllerComponent::kSpinDayKey, c.spinDay);
        world.scenes().loadScene("MainMenu");
        // Set between loading and stepping: the scene's objects already exist, but the menu has
        // yet to open, so it finds the button in this state.
        find("Canvas/SpinDlg/DailyRewardButton")->getComponent<dw::Button>()->setInteractable(c.sceneState);
        world.step();
        EXPECT_EQ(menu().DailyRewardButton->interactable(), c.interactable);
        EXPECT_EQ(store().hasKey("DailyReward"), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(GlobalKeys::getString("DailyReward"), c.after);
        }
        // A spin used today shows the time to the next one (from 13:45: 11 hours and 15:00).
        const bool used = c.after && std::string(c.after) == "false";
        const TimeCounter* countdown = menu().Timeobj.get();
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->object().activeInHierarchy(), used);
        if (used) {
            // The countdown writes its text as it runs, so it gets one more frame before the text
            // is read.
            world.step();
            EXPECT_EQ(find("Canvas/SpinDlg/TimerText")->getComponent<dw::Text>()->text(), "15:00");
        }
    }
}

TEST_F(MainMenuTest, TheMusicSwitchTurnsMusicAndBirdsOnAndOff) {
    open();
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Settings");
    // Setting the value runs the same handler as a player's change, so the key is stored and the
    // sound stops at once.
    m.SoundHandler->setValue(1.0f);
    EXPECT_EQ(GlobalKeys::getInt("sound"), 1);
    EXPECT_FALSE(shown(m.BirdSound));
    EXPECT_FALSE(SoundManager::Instance->audio_source->isPlaying());
    m.SoundHandler->setValue(0.0f);
    EXPECT_EQ(GlobalKeys::getInt("sound"), 0);
    EXPECT_TRUE(shown(m.BirdSound));
    EXPECT_TRUE(SoundManager::Instance->audio_source->isPlaying());
    // One start comes from opening the menu and the other from switching the music back on.
    EXPECT_EQ(musicStarts("sounds/GameplayMusic1"), 2u);

    // Volume zero hides the birds too, although the mute is off; raising it again brings them
    // back.
    m.Volumeslider->setValue(0.0f);
    EXPECT_FLOAT_EQ(GlobalKeys::getFloat("Volume"), 0.0f);
    EXPECT_FLOAT_EQ(SoundManager::Instance->audio_source->volume(), 0.0f);
    EXPECT_FALSE(shown(m.BirdSound));
    m.Volumeslider->setValue(0.5f);
    EXPECT_TRUE(shown(m.BirdSound));

    // A name the method does not know must change nothing, so the mute and the volume keep the
    // values set above.
    m.SoundControl("Loud");
    EXPECT_EQ(GlobalKeys::getInt("sound"), 0);
    EXPECT_FLOAT_EQ(GlobalKeys::getFloat("Volume"), 0.5f);

    // Clicked where a player clicks it, in its middle: each click flips it, and it says so.
    const dw::Text* state = find("Canvas/Graphicdlg/SoundHandler/State")->getComponent<dw::Text>();
    click("Canvas/Graphicdlg/SoundHandler");
    EXPECT_EQ(GlobalKeys::getInt("sound"), 1);
    // The label speaks of the mute, so it reads "On" when the sound is off.
    EXPECT_EQ(state->text(), "On");
    click("Canvas/Graphicdlg/SoundHandler");
    EXPECT_EQ(GlobalKeys::getInt("sound"), 0) << "a second click unmutes";
    EXPECT_EQ(state->text(), "Off");
}

TEST_F(MainMenuTest, TheSettingsDialogSwapsWithTheMainButtons) {
    open();
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Settings");
    EXPECT_TRUE(shown(m.Graphicdlg));
    EXPECT_FALSE(shown(m.CloseThings));
    // The only one-shot so far is the click on Settings itself; opening the menu made none.
    EXPECT_EQ(oneShots("sounds/ButtonClick"), 1u);
    click("Canvas/Graphicdlg/Close");
    EXPECT_FALSE(shown(m.Graphicdlg));
    EXPECT_TRUE(shown(m.CloseThings));
}

TEST_F(MainMenuTest, TheCameraAndPickupControlsStoreTheirModes) {
    open();
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Settings");
    // The slider, the two buttons and the stored mode have to agree whichever of them is used. 0
    // stands for "Second" and the third-person button, 1 for "First" and the first-person button.
    m.ControlHandler->setValue(0.0f);
    EXPECT_EQ(GlobalKeys::getString("Mode"), "Second");
    EXPECT_FALSE(shown(m.FPSbutton));
    EXPECT_TRUE(shown(m.TPSbutton));
    m.ControlHandler->setValue(1.0f);
    EXPECT_EQ(GlobalKeys::getString("Mode"), "First");
    EXPECT_TRUE(shown(m.FPSbutton));
    EXPECT_FALSE(shown(m.TPSbutton));
    // The other direction: clicking a button must move the slider as well as store the mode.
    click("Canvas/Graphicdlg/ThirdPerson");
    EXPECT_EQ(GlobalKeys::getString("Mode"), "Second");
    EXPECT_EQ(m.ControlHandler->value(), 0.0f);
    EXPECT_TRUE(shown(m.TPSbutton));
    click("Canvas/Graphicdlg/FirstPerson");
    EXPECT_EQ(GlobalKeys::getString("Mode"), "First");
    EXPECT_EQ(m.ControlHandler->value(), 1.0f);
    // An unknown mode is ignored, and the "First" stored before it stays.
    m.SetControlMode("Side");
    EXPECT_EQ(GlobalKeys::getString("Mode"), "First");

    m.PickItemHandler->setValue(1.0f);
    EXPECT_EQ(GlobalKeys::getString("PickItemMode"), "Auto");
    m.PickItemHandler->setValue(0.0f);
    // The value is stored with exactly this spelling; another one would not match choices already
    // saved.
    EXPECT_EQ(GlobalKeys::getString("PickItemMode"), "Mannual");
}

TEST_F(MainMenuTest, TheQualityListAppliesTheChosenEntryAndRestoresOnAnUnknownOne) {
    open([] { GlobalKeys::setInt("Graphic", 2); });
    MainMenuControllerComponent& m = menu();
    click("Canvas/CloseThings/Settings");
    click("Canvas/Graphicdlg/dropdwn");
    ASSERT_TRUE(m.dropdwn->isShown());
    // The entries exist only while the list is open, and their names hold the index and the label.
    // Index 4 is quality level 5.
    dw::SceneObject* fantastic = m.dropdwn->listObject()->findChild("Item 4: Fantastic");
    ASSERT_NE(fantastic, nullptr);
    click("Canvas/Dropdown List/Item 4: Fantastic");
    EXPECT_EQ(world.display().qualityLevel, 5);
    EXPECT_EQ(GlobalKeys::getInt("Graphic"), 5);

    // Selects something that is not a list entry, so the handler cannot tell a choice from it and
    // must show the stored level again.
    dw::PointerInput::of(world).setSelected(find("Canvas/Graphicdlg/Close"));
    m.OnGraphicSetting();
    EXPECT_EQ(world.display().qualityLevel, 5);
    EXPECT_EQ(m.dropdwn->value(), 4);
}

} // namespace
} // namespace menu_test
