// The first scene's consent flow on a small hand-made scene: a dialog, a loading picture, the
// controller, and the sound manager that plays its button clicks.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "frontend/startup/privcy_controller.h"
#include "persistence/class_values.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/image.h"

namespace {

using persistence::GlobalKeys;

// Builds the scene by hand and puts in an in-memory store, a recording audio backend and services
// whose analytics and browser keep what they were given. The store decides what kind of launch it
// is: a test that wants an earlier consent writes it before calling launch.
class PrivcyControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontend::resetClassValues();
        persistence::resetClassValues();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        dw::setAudioBackend(&audio);
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
        world.scenes().registerScene("StartUp", [this](dw::World& w) { buildScene(w); });
        world.scenes().registerScene("MainMenu", [](dw::World& w) { w.createObject("MainMenuRoot"); });
    }
    void TearDown() override {
        dw::setActiveServices(nullptr);
        // The services were built on world, so they go while it still exists, and only after the
        // active pointer to them is cleared.
        m_services.reset();
        frontend::resetClassValues();
        dw::setAudioBackend(nullptr);
        dw::setActivePreferenceStore(nullptr);
    }

    void buildScene(dw::World& w) {
        makeSoundManager(w);
        dw::SceneObject& dialog = w.createObject("PrivcyDlg");
        // Dialog and loading picture both start hidden, so one that is shown later was shown by
        // the controller.
        dialog.setActive(false);
        dw::SceneObject& screen = w.createObject("Loading");
        auto& picture = screen.addComponent<dw::Image>();
        screen.setActive(false);
        auto& c = w.createObject("PrivcyController").addComponent<PrivcyController>();
        // The links are set after addComponent but before the controller's start steps, which run
        // in the frame that launch makes.
        c.PrivcyDlg = &dialog;
        c.Loading = &picture;
    }
    // Loads the scene and runs its first frame: the start steps.
    void launch() {
        world.scenes().loadScene("StartUp");
        world.step();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.step();
    }

    PrivcyController* controller() { return world.findComponent<PrivcyController>(true); }
    dw::SceneObject* object(const char* name) { return world.findIncludingHidden(name); }
    // False for a hidden object and also for one that does not exist, so a negative check does not
    // tell the two apart.
    bool shown(const char* name) {
        dw::SceneObject* found = object(name);
        return found && found->activeInHierarchy();
    }
    // The scene's name alone would not prove that it was built, so its root object is asked for
    // too.
    bool inMenu() { return world.scenes().activeSceneName() == "MainMenu" && world.find("MainMenuRoot"); }
    dw::RecordingAnalytics& analytics() { return *m_services->recordedAnalytics(); }
    std::size_t clicks() const { return audio.starts("sounds/ButtonClick", dw::VoiceKind::OneShot).size(); }

    // A fixed seed keeps random draws, such as the loading picture, the same from run to run.
    dw::World world{11};
    dw::RecordingAudioBackend audio;
    std::unique_ptr<dw::PlatformServices> m_services;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};

TEST_F(PrivcyControllerTest, TheFirstLaunchReportsAndWaitsOnTheDialogWithoutLoading) {
    launch();
    EXPECT_EQ(analytics().names(), std::vector<std::string>{"GameStarted"});
    EXPECT_TRUE(shown("PrivcyDlg"));
    EXPECT_FALSE(shown("Loading"));
    // A long wait with no answer: no timer may open the menu, and the launch report must not
    // repeat with the frames.
    frames(600);
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
    EXPECT_TRUE(shown("PrivcyDlg"));
    EXPECT_FALSE(GlobalKeys::has("Privcy"));
    EXPECT_EQ(analytics().count("GameStarted"), 1);
}

TEST_F(PrivcyControllerTest, AcceptingRecordsTheConsentAndGoesToTheMenuBehindTheLoadingPicture) {
    launch();
    controller()->Privcy();
    EXPECT_EQ(analytics().names(), (std::vector<std::string>{"GameStarted", "PrivacyAccept"}));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(GlobalKeys::getString("Privcy"), "Yes");
    EXPECT_FALSE(shown("PrivcyDlg"));
    EXPECT_TRUE(shown("Loading"));
    // The menu is not there yet when Privcy returns; the scene changes within the next five
    // frames, with the picture shown meanwhile.
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
    frames(5);
    EXPECT_TRUE(inMenu());
    EXPECT_NE(SoundManager::Instance.get(), nullptr);  // the manager goes along
}

TEST_F(PrivcyControllerTest, ALaterLaunchReportsAndGoesStraightToTheMenu) {
    // Written before launch, since the controller looks for the consent in its start steps.
    GlobalKeys::setString("Privcy", "Yes");
    launch();
    EXPECT_EQ(analytics().names(), std::vector<std::string>{"GameStarted"});
    EXPECT_FALSE(shown("PrivcyDlg"));
    EXPECT_TRUE(shown("Loading"));
    frames(5);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(PrivcyControllerTest, TheCursorIsFreedAndShownForTheDialog) {
    dw::CursorState& cursor = dw::CursorState::of(world);
    cursor.setLocked(true);
    cursor.setVisible(false);
    launch();
    EXPECT_FALSE(cursor.locked());
    EXPECT_TRUE(cursor.visible());

    // Asked again even when the wish is already free: the window may hold a pointer the player
    // locked by hand.
    const std::uint64_t before = cursor.requests();
    // The cursor is already free, so its state could not show a second request; the counter does.
    launch();
    EXPECT_GT(cursor.requests(), before);
}

TEST_F(PrivcyControllerTest, LinksOpenInTheBrowserAfterTheClickAndOnlyWebAddressesAreTaken) {
    launch();
    dw::log::setEnabled(false);  // the refusals below log on purpose
    for (const char* link : {"https://driftwood.example.com/privacy", "http://driftwood.example.com/terms",
                             "file:///etc/passwd", "javascript:alert(1)", "https://a.example/x; rm -rf ~"}) {
        controller()->OpenLink(link);
    }
    dw::log::setEnabled(true);
    EXPECT_EQ(m_services->browser().opened(),
              (std::vector<std::string>{"https://driftwood.example.com/privacy", "http://driftwood.example.com/terms"}));
    // All five clicks sound, the refused links' included.
    EXPECT_EQ(clicks(), 5u);
    EXPECT_TRUE(shown("PrivcyDlg"));  // a link never answers the dialog
    EXPECT_EQ(analytics().count("PrivacyAccept"), 0);
}

// The loading picture over many launches: always one of the five, and every one of them turns up.
TEST_F(PrivcyControllerTest, TheLoadingPictureIsOneOfTheFiveDrawnEvenly) {
    std::set<std::string> seen;
    // Fixed seeds make the outcome repeatable. With an even draw, the chance that 60 launches miss
    // a given picture is 0.8 to the 60th power, about 0.0000015, so a missing one points to the
    // draw and not to bad luck.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        dw::World launchWorld(seed);
        launchWorld.scenes().registerScene("StartUp", [this](dw::World& w) { buildScene(w); });
        launchWorld.scenes().loadScene("StartUp");
        // No consent is stored, so each world stops at the dialog; the picture is already chosen
        // in this first frame, though it stays hidden.
        launchWorld.step();
        const auto* picture = launchWorld.findComponent<PrivcyController>(true)->Loading.get();
        ASSERT_NE(picture, nullptr);
        seen.insert(picture->sprite());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Loading/1", "Loading/2", "Loading/3", "Loading/4", "Loading/5"}));
}

} // namespace
