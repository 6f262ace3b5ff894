// The "StartUp" scene as the game builds it, driven through pointer clicks on its canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "frontend/startup/privcy_controller.h"
#include "persistence/class_values.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "scenes/startup/startup_scene.h"
#include "support/sprite_check.h"

namespace {

using persistence::GlobalKeys;

// Builds a fresh world for each test with the outside parts replaced: preferences in memory, audio
// that is recorded, and a main menu of one empty object. The scene under test is the real one.
// Tests set any stored keys first, then call launch, then click.
class StartUpSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Class values are static and outlive a test, so both sets are reset before the scene is
        // built; otherwise one test's sound manager or slot could show up in the next.
        frontend::resetClassValues();
        persistence::resetClassValues();
        dw::Canvas::resetScreenSize();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        dw::setAudioBackend(&audio);
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
        // Registered before the menu, which gives it build index 0, the index launch loads.
        registerStartUpScene(world.scenes());
        world.scenes().registerScene("MainMenu", [](dw::World& w) { w.createObject("MainMenuRoot"); });
    }
    // Each active pointer is cleared before its target goes. The world is declared first and so
    // destroyed last, after the audio backend and the store, and must not find either through a
    // stale pointer.
    void TearDown() override {
        dw::setActiveServices(nullptr);
        m_services.reset();
        frontend::resetClassValues();
        dw::setAudioBackend(nullptr);
        dw::setActivePreferenceStore(nullptr);
    }

    void launch() {
        world.scenes().loadScene(0);
        world.step();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.step();
    }
    // Includes hidden objects because the dialog and the loading picture take turns being
    // inactive, and the tests ask about both.
    dw::SceneObject* element(const std::string& path) { return world.findIncludingHidden("Canvas/" + path); }
    static dw::UiRect screenRect(const dw::SceneObject& object) {
        return object.getComponent<dw::LayoutRect>()->screenRect();
    }
    // A press and release at the element's centre, then one frame.
    void click(const std::string& path) {
        dw::SceneObject* target = element(path);
        // A failed assertion in a helper ends just the helper. The test itself goes on, with the
        // missing path in its output.
        ASSERT_NE(target, nullptr) << path;
        const glm::vec2 point = screenRect(*target).center();
        auto& pointer = dw::PointerInput::of(world);
        pointer.pointerDown(point);
        pointer.pointerUp(point);
        world.step();
    }
    // Needs both the scene's name and its root object, so a switch that has not yet built the menu
    // does not count.
    bool inMenu() { return world.scenes().activeSceneName() == "MainMenu" && world.find("MainMenuRoot"); }

    dw::World world{5};
    dw::RecordingAudioBackend audio;
    std::unique_ptr<dw::PlatformServices> m_services;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};

TEST_F(StartUpSceneTest, IsTheFirstSceneOfTheGame) {
    // No launch here: the index is settled by registration alone.
    EXPECT_EQ(world.scenes().buildIndexOf(scenes::kStartUpSceneName), 0);
}

TEST_F(StartUpSceneTest, EverySpriteTheSceneNamesHasAPicture) {
    launch();
    EXPECT_EQ(test_support::spritesWithoutPicture(world), std::vector<std::string>{});
}

TEST_F(StartUpSceneTest, TheDialogShowsItsTermsAndButtonsOnTheScreen) {
    launch();
    dw::SceneObject* dialog = element("PrivcyDlg");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeInHierarchy());
    EXPECT_EQ(dialog->findChild("Title")->getComponent<dw::Text>()->text(), "Privacy Policy");
    // The quotes are part of the searched text: the message has to name the button the player
    // should press.
    EXPECT_NE(dialog->findChild("Message")->getComponent<dw::Text>()->text().find("\"Accept\""), std::string::npos);

    const dw::UiRect box = screenRect(*dialog);
    const dw::UiRect screen{glm::vec2(0.0f), dw::Canvas::screenSize()};
    EXPECT_TRUE(screen.contains(box.min) && screen.contains(box.max));
    for (const char* button : {"PrivacyPolicyButton", "TermsButton", "AcceptButton"}) {
        dw::SceneObject* control = dialog->findChild(button);
        ASSERT_NE(control, nullptr) << button;
        EXPECT_NE(control->getComponent<dw::Button>(), nullptr) << button;
        const dw::UiRect area = screenRect(*control);
        // Two opposite corners inside the box put the whole button inside it.
        EXPECT_TRUE(box.contains(area.min) && box.contains(area.max)) << button << " lies outside the dialog";
    }
    EXPECT_FALSE(element("Loading")->activeInHierarchy());
}

TEST_F(StartUpSceneTest, ThePlayerReadsTheTermsThenAcceptsAndReachesTheMenu) {
    launch();
    click("PrivcyDlg/PrivacyPolicyButton");
    click("PrivcyDlg/TermsButton");
    // The list compares in order, so each button must open its own address, the privacy one first.
    EXPECT_EQ(m_services->browser().opened(),
              (std::vector<std::string>{scenes::kPrivacyAddress, scenes::kTermsAddress}));
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
    // Reading the terms is not accepting them: the key stays unset until the Accept click.
    EXPECT_FALSE(GlobalKeys::has("Privcy"));

    click("PrivcyDlg/AcceptButton");
    EXPECT_EQ(GlobalKeys::getString("Privcy"), "Yes");
    EXPECT_EQ(m_services->recordedAnalytics()->names(), (std::vector<std::string>{"GameStarted", "PrivacyAccept"}));
    // One click sound for each of the three buttons pressed, the two links included.
    EXPECT_EQ(audio.starts("sounds/ButtonClick", dw::VoiceKind::OneShot).size(), 3u);
    // The menu is not there in the frame of the click; the change of scene needs a few more.
    frames(5);
    EXPECT_TRUE(inMenu());
    EXPECT_NE(world.find("SoundManager"), nullptr);
}

TEST_F(StartUpSceneTest, ALaterLaunchShowsOnlyTheLoadingPictureOnItsWayToTheMenu) {
    // Set before launch, because the scene decides between the dialog and the loading picture as
    // it starts.
    GlobalKeys::setString("Privcy", "Yes");
    launch();
    EXPECT_FALSE(element("PrivcyDlg")->activeInHierarchy());
    dw::SceneObject* loading = element("Loading");
    EXPECT_TRUE(loading->activeInHierarchy());
    // rfind with position 0 matches at the very start or not at all, so this tests the prefix and
    // accepts whichever loading picture was picked.
    EXPECT_EQ(loading->getComponent<dw::Image>()->sprite().rfind("Loading/", 0), 0u);
    frames(5);
    EXPECT_TRUE(inMenu());
}

// The return to the first scene builds it again; the music must not gain a second source.
TEST_F(StartUpSceneTest, ComingBackToTheFirstSceneKeepsTheOneSoundManager) {
    GlobalKeys::setString("Privcy", "Yes");
    launch();
    frames(5);
    SoundManager* first = SoundManager::Instance.get();
    ASSERT_NE(first, nullptr);
    world.scenes().loadScene(0);
    frames(6);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(world.findComponents<SoundManager>(true).size(), 1u);
    // One manager is not enough: it has to be the first one, or the music would have been replaced
    // by a new source on the way.
    EXPECT_EQ(SoundManager::Instance.get(), first);
}

} // namespace
