// The pause menu's settings, the pause with its advert, rating, and the scene choice at the end.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/end_points_controller.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace gameplay_test {
namespace {

using persistence::GlobalKeys;
using persistence::SlotKeys;

// Adds the clicks the pause menu needs to the scene fixture. Settings are changed through the real
// buttons where possible, then checked both in the stored keys and in the objects they act on.
class SettingsTest : public GamePlaySceneTest {
protected:
    void openPause() {
        click(*hud("Canvess/PauseButton"));
        ASSERT_TRUE(shown(gc().PasueDlg));
        run(3.1f);  // the advert pause's loading picture covers the dialog until then
    }
    // Presses the volume slider at a share of its length.
    void pressVolume(float share) {
        // Maps the share along the slider's width on screen, from 0 at the left end to 1 at the
        // right, at half its height. A press lands only near the wanted value, which is why the
        // test of 0.5 allows a difference of 0.01.
        const dw::UiRect r = gc().Volumeslider->object().getComponent<dw::LayoutRect>()->screenRect();
        click(glm::vec2(r.min.x + (r.max.x - r.min.x) * share, r.center().y));
    }
    bool musicPlaying() {
        // A missing manager counts as no music, so the helper can also be asked when none has been
        // made.
        SoundManager* manager = SoundManager::Instance.get();
        return manager && manager->audio_source->isPlaying();
    }
};

// The stored switch runs against its name: 1 means silent and 0 means playing. Both the bird
// voices and the music follow it as the scene starts.
TEST_F(SettingsTest, MusicSwitchedOffAtMissionFiveSilencesTheBirdsAndTheMusic) {
    start(5, [] { GlobalKeys::setInt("sound", 1); });
    EXPECT_FALSE(shown(gc().AudioBirdVoice));
    EXPECT_FALSE(musicPlaying());

    start(5, [] { GlobalKeys::setInt("sound", 0); });
    EXPECT_TRUE(shown(gc().AudioBirdVoice));
    EXPECT_TRUE(musicPlaying());
}

// Each button acts at once on the birds and the music and stores the switch, so the choice also
// holds at the next start.
TEST_F(SettingsTest, SoundButtonsSwitchMusicAndStoreTheSwitch) {
    start(7);
    openPause();
    click(*hud("PasueDlg/SoundOff"));
    EXPECT_EQ(GlobalKeys::getInt("sound"), 1);
    EXPECT_FALSE(shown(gc().AudioBirdVoice));
    EXPECT_FALSE(musicPlaying());
    click(*hud("PasueDlg/SoundOn"));
    EXPECT_EQ(GlobalKeys::getInt("sound"), 0);
    EXPECT_TRUE(shown(gc().AudioBirdVoice));
    EXPECT_TRUE(musicPlaying());
}

// At mission 7 a volume of zero also hides the bird voices, and raising it brings them back. At
// mission 3 the volume is stored just the same, but the birds are left as they are.
TEST_F(SettingsTest, VolumeAtZeroHidesTheBirdsOnTheIslandOnly) {
    start(7);
    openPause();
    pressVolume(0.0f);
    EXPECT_FLOAT_EQ(GlobalKeys::getFloat("Volume"), 0.0f);
    EXPECT_FLOAT_EQ(SoundManager::Instance->audio_source->volume(), 0.0f);
    EXPECT_FALSE(shown(gc().AudioBirdVoice));
    pressVolume(0.5f);
    EXPECT_NEAR(GlobalKeys::getFloat("Volume"), 0.5f, 0.01f);
    EXPECT_TRUE(shown(gc().AudioBirdVoice));

    start(3);
    // The state is noted before the slider is touched, so the test asks only for no change and
    // does not fix whether birds are heard at mission 3.
    const bool before = shown(gc().AudioBirdVoice);
    openPause();
    pressVolume(0.0f);
    EXPECT_FLOAT_EQ(GlobalKeys::getFloat("Volume"), 0.0f);
    EXPECT_EQ(shown(gc().AudioBirdVoice), before);
}

// With nothing stored the slider shows 0.7; a stored value replaces it.
TEST_F(SettingsTest, TheVolumeSliderStartsAtTheStoredVolume) {
    start(5);
    EXPECT_FLOAT_EQ(gc().Volumeslider->value(), 0.7f);
    start(5, [] { GlobalKeys::setFloat("Volume", 0.25f); });
    EXPECT_FLOAT_EQ(gc().Volumeslider->value(), 0.25f);
}

// The camera control is a switch: each click flips the mode, wherever on it the click lands.
TEST_F(SettingsTest, ControlSwitchStoresTheCameraMode) {
    start(5);
    openPause();
    EXPECT_EQ(gc().ControlHandler->value(), 1.0f) << "no mode chosen yet: the camera's own, first person";
    const dw::UiRect r = gc().ControlHandler->object().getComponent<dw::LayoutRect>()->screenRect();
    // One unit inside the edge, so that the click surely hits the control. The first two clicks
    // land at the right end and the third at the left, and the mode flips each time, which a
    // slider that followed the position would not do.
    click(glm::vec2(r.max.x - 1.0f, r.center().y));
    EXPECT_EQ(GlobalKeys::getString("Mode"), "Second");
    EXPECT_TRUE(gc().ChangeMode->thirdPerson());
    click(glm::vec2(r.max.x - 1.0f, r.center().y));
    EXPECT_EQ(GlobalKeys::getString("Mode"), "First");
    EXPECT_FALSE(gc().ChangeMode->thirdPerson());
    click(glm::vec2(r.min.x + 1.0f, r.center().y));
    EXPECT_EQ(GlobalKeys::getString("Mode"), "Second");
    EXPECT_TRUE(gc().ChangeMode->thirdPerson());
}

// The level is one more than the option's index: the stored 2 shows as option 1, and choosing item
// 3 stores 4 and sets the display to 4.
TEST_F(SettingsTest, QualityListAppliesTheChosenOptionsLevel) {
    start(5, [] { GlobalKeys::setInt("Graphic", 2); });
    EXPECT_EQ(gc().dropdwn->value(), 1);
    openPause();
    click(gc().dropdwn->object());
    // The list is fetched after the click that opens it, and its items can only be found and
    // pressed while it is there.
    dw::SceneObject* list = gc().dropdwn->listObject();
    ASSERT_NE(list, nullptr);
    dw::SceneObject* good = list->findChild("Item 3: Beautiful");
    ASSERT_NE(good, nullptr);
    click(*good);
    EXPECT_EQ(GlobalKeys::getInt("Graphic"), 4);
    EXPECT_EQ(world.display().qualityLevel, 4);
}

// The handler learns the choice from the selected element. Here that is the Resume button, so the
// list's value of 0 is not taken over: the display keeps the stored 3 and the list goes back to
// option 2.
TEST_F(SettingsTest, AQualityChangeFromAnUnknownElementRestoresTheStoredLevel) {
    start(5, [] { GlobalKeys::setInt("Graphic", 3); });
    openPause();
    // Set without notice, so that the handler does not run before the wrong element is selected.
    gc().dropdwn->setValueWithoutNotify(0);
    dw::PointerInput::of(world).setSelected(hud("PasueDlg/Resume"));
    gc().OnGraphicSetting();
    EXPECT_EQ(world.display().qualityLevel, 3);
    EXPECT_EQ(gc().dropdwn->value(), 2);
    EXPECT_EQ(GlobalKeys::getInt("Graphic"), 3);

    // Hidden with its dialog, the list does nothing.
    gc().PasueDlg->setActive(false);
    // A level different from the stored 3 serves as a marker: if the handler did its work while
    // hidden, it would put 3 back.
    world.display().qualityLevel = 1;
    gc().OnGraphicSetting();
    EXPECT_EQ(world.display().qualityLevel, 1);
}

// The loading picture and a hint come up with the dialog, but the advert is asked for about a
// second later, and the picture goes by about 3 s. Only then is Resume clicked, since the picture
// lies over the dialog until that time.
TEST_F(SettingsTest, PauseShowsTheAdvertPauseAndResumeCloses) {
    // Offline, so the pause dialog's own advert step stays out of the recorded calls.
    services().connectivity().setReachable(false);
    start(5);
    click(*hud("Canvess/PauseButton"));
    EXPECT_TRUE(shown(gc().PasueDlg));
    dw::SceneObject& loading = gc().LoadingImage->object();
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_NE(gc().HintTextLoading->text().find("Hint:- "), std::string::npos);
    EXPECT_TRUE(ads.calls.empty());
    run(1.05f);
    EXPECT_EQ(ads.calls, std::vector<std::string>{"CompleteAds"});
    run(2.0f);
    EXPECT_FALSE(loading.activeSelf());
    click(*hud("PasueDlg/Resume"));
    EXPECT_FALSE(shown(gc().PasueDlg));
}

TEST_F(SettingsTest, SkipHidesTheStoryAndRestartsTime) {
    start(5);
    // Time is stopped first, so the scale of one afterwards must come from the button, which also
    // has to work while game time stands still.
    world.setTimeScale(0.0f);
    click(*hud("StoryPannel/Skip"));
    EXPECT_FALSE(shown(gc().StoryPannel));
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

// The fill is the star's number over five, so the third star gives 0.6. Fewer than five stars only
// close the dialog after a short delay, storing nothing. Five stars store RateUS and open the page
// held in StorePageLink.
TEST_F(SettingsTest, RatingFillsByStarsAndOnlyFiveStarsOpensTheStore) {
    start(5);
    gc().RateUsDialoug->setActive(true);
    click(*hud("RateUsDialoug/Star3"));
    EXPECT_FLOAT_EQ(gc().RateusFill->fillAmount(), 0.6f);
    EXPECT_TRUE(shown(gc().RateUsDialoug));
    run(0.25f);
    EXPECT_FALSE(shown(gc().RateUsDialoug));
    EXPECT_FALSE(GlobalKeys::has("RateUS"));
    EXPECT_TRUE(browser().opened().empty());

    gc().RateUsDialoug->setActive(true);
    click(*hud("RateUsDialoug/Star5"));
    EXPECT_FLOAT_EQ(gc().RateusFill->fillAmount(), 1.0f);
    EXPECT_EQ(GlobalKeys::getString("RateUS"), "Yes");
    ASSERT_EQ(browser().opened().size(), 1u);
    EXPECT_EQ(browser().opened()[0], gc().StorePageLink);

    // A number above five must not push the fill past full.
    gc().RateUsHandler(9);
    EXPECT_FLOAT_EQ(gc().RateusFill->fillAmount(), 1.0f);
}

// The hint for 5 is set first, so that 0 and 6, which have no hint, can be seen to leave it in
// place.
TEST_F(SettingsTest, HintsCoverOneToFiveAndLeaveOthers) {
    start(5);
    gc().HintsLoading(5);
    EXPECT_EQ(gc().HintTextLoading->text(), "Hint:- Fiber! It helps to make ropes. Good source to find fiber is on open ground.");
    gc().HintsLoading(0);
    gc().HintsLoading(6);
    EXPECT_EQ(gc().HintTextLoading->text(), "Hint:- Fiber! It helps to make ropes. Good source to find fiber is on open ground.");
}

// Runs the loading routine for the next scene to its end.
class SceneChoiceTest : public GamePlaySceneTest {
protected:
    // After 3 s the interstitial must be the latest advert call, and the further 0.5 s lets the
    // scene load finish, so the name returned is that of the scene chosen. The advert list must
    // not be empty by then, as its last entry is read.
    std::string endScene() {
        gc().loadscene();
        run(3.0f);
        EXPECT_EQ(ads.calls.back(), "ShowInterstitial");
        run(0.5f);
        return world.scenes().activeSceneName();
    }
};

// The tutorial is requested as well, but the last mission takes precedence. The missing
// TutorialScene key shows that the slot's one tutorial visit has not been used up.
TEST_F(SceneChoiceTest, TheLastMissionAlwaysReturnsToTheMenu) {
    EndPointsController::tutorialscenefor = 1;
    start(25, [] { SlotKeys::setInt("LastMission", 25); });
    EXPECT_EQ(endScene(), "MainMenu");
    EXPECT_FALSE(SlotKeys::has("TutorialScene"));
}

// The first end finds no key, loads the tutorial and stores "No"; the second finds the key and
// goes on to GamePlay, although the request is still set. The key survives the new start because
// it belongs to the slot.
TEST_F(SceneChoiceTest, TheTutorialSceneLoadsOncePerSlot) {
    EndPointsController::tutorialscenefor = 1;
    start(5);
    EXPECT_EQ(endScene(), "TutorialScene");
    EXPECT_EQ(SlotKeys::getString("TutorialScene"), "No");
    start(5);
    EXPECT_EQ(endScene(), "GamePlay");
    // The request stays for the run: a second slot with no key also gets the tutorial scene.
    MainMenuController::slotvalue = 2;
    start(5);
    EXPECT_EQ(endScene(), "TutorialScene");
}

TEST_F(SceneChoiceTest, LoadingShowsAPictureAHintAndTheProgress) {
    start(5);
    gc().loadscene();
    // One frame lets the loading routine put up its picture; which of the four it picks is left
    // open.
    world.step();
    const std::string picture = gc().LoadingImage->sprite();
    EXPECT_TRUE(picture == "Loading/1" || picture == "Loading/2" || picture == "Loading/3" || picture == "Loading/4") << picture;
    EXPECT_TRUE(gc().LoadingImage->object().activeSelf());
    run(3.0f);
    dw::Image* fill = gc().LoadingFill.get();
    ASSERT_NE(fill, nullptr);
    // The count of finished loads tells when the old scene is gone, as the next scene here has the
    // same name and could not show it.
    const int loads = world.scenes().loadsCompleted();
    float last = fill->fillAmount();
    // The condition is tested again after each step and before fill is read, so the old scene's
    // image is not touched once the load has finished. The limit of 30 frames ends the loop if the
    // load never completes, and the count checked below then fails.
    for (int frame = 0; frame < 30 && world.scenes().loadsCompleted() == loads; ++frame) {
        EXPECT_GE(fill->fillAmount(), last);
        last = fill->fillAmount();
        world.step();
    }
    EXPECT_GT(last, 0.0f);
    EXPECT_EQ(world.scenes().loadsCompleted(), loads + 1);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
}

} // namespace
} // namespace gameplay_test
