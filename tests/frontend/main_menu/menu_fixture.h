#pragma once
// The MainMenu scene, headless, on an in-memory store, with the recording audio backend,
// recording services and a recording ad controller. The start-up scene only makes the sound
// manager; "GamePlay" is an empty marker. The local clock is held at kMenuMoment.
//
//     open([] { persistence::GlobalKeys::setString("Mode", "First"); });
//     click("Canvas/CloseThings/Play");

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frontend/class_values.h"
#include "frontend/main_menu/main_menu_controller.h"
#include "frontend/sound_manager.h"
#include "gameplay/ads_interface.h"
#include "persistence/class_values.h"
#include "persistence/local_clock.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/services/recording_analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/mainmenu/mainmenu_scene.h"
#include "world/class_values.h"

namespace menu_test {

inline const persistence::LocalDateTime kMenuMoment{2026, 12, 23, 13, 45, 30};

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        dw::Canvas::resetScreenSize();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        // As in the game: the store commits at every frame end, the inventory's values just before.
        world.addFrameEndHook([] { dw::prefs().commitFrame(); });
        dw::setAudioBackend(&audio);
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
        gameplay::setActiveAds(&ads);
        world.scenes().registerScene("StartUp", [](dw::World& w) { makeSoundManager(w); });
        registerMainMenuScene(world.scenes());
        registerPlayScene(world.scenes());
    }
    // "GamePlay" as the menu loads it: an empty marker unless a test needs the island itself.
    virtual void registerPlayScene(dw::SceneManager& scenes) {
        scenes.registerScene("GamePlay", [](dw::World& w) { w.createObject("GamePlayRoot"); });
    }
    void TearDown() override {
        gameplay::setActiveAds(nullptr);
        dw::setActiveServices(nullptr);
        m_services.reset();
        resetAll();
        dw::setAudioBackend(nullptr);
        dw::setActivePreferenceStore(nullptr);
    }

    // Lets prepare write keys, then opens the menu and runs its first frame (the opening steps).
    void open(const std::function<void()>& prepare = {}) {
        world.scenes().loadScene("StartUp");
        world.step();
        if (prepare) prepare();
        world.scenes().loadScene("MainMenu");
        world.step();
        ASSERT_NE(menuPtr(), nullptr);
    }

    MainMenuControllerComponent* menuPtr() { return world.findComponent<MainMenuControllerComponent>(); }
    MainMenuControllerComponent& menu() { return *menuPtr(); }
    dw::SceneObject* find(const std::string& path) { return world.findIncludingHidden(path); }
    // A click at the centre of a shown element, as the player's finger or mouse gives it.
    void click(const std::string& path) {
        dw::SceneObject* target = find(path);
        ASSERT_NE(target, nullptr) << path;
        const auto* rect = target->getComponent<dw::LayoutRect>();
        ASSERT_NE(rect, nullptr) << path;
        const glm::vec2 at = rect->screenRect().center();
        dw::PointerInput::of(world).pointerDown(at);
        dw::PointerInput::of(world).pointerUp(at);
        world.step();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.step();
    }
    static bool shown(const dw::Ref<dw::SceneObject>& object) { return object && object->activeSelf(); }

    std::size_t oneShots(const char* clip) const { return audio.starts(clip, dw::VoiceKind::OneShot).size(); }
    std::size_t musicStarts(const char* clip) const { return audio.starts(clip, dw::VoiceKind::Clip).size(); }
    dw::RecordingAnalytics& analytics() { return *m_services->recordedAnalytics(); }
    dw::PlatformServices& services() { return *m_services; }
    dw::PreferenceStore& store() { return *m_store; }

    persistence::LocalClock::Fixed clock{kMenuMoment};
    dw::RecordingAudioBackend audio;
    gameplay::RecordingAds ads;
    dw::World world;

private:
    static void resetAll() {
        frontend::resetClassValues();
        persistence::resetClassValues();
        world::resetClassValues();
    }

    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::PlatformServices> m_services;
};

} // namespace menu_test
