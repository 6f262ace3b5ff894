#pragma once
// The GamePlay scene, headless, on an in-memory store with slot 1 active, the recording audio
// backend, recording services and a recording ad controller. The start-up scene only makes the
// sound manager, and the other scenes the controller may load are empty markers.
//
//     start(5, [] { persistence::SlotKeys::setInt("AxeCount", 2); });
//     click(*hud("Canvess/PauseButton"));

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "gameplay/ads_interface.h"
#include "gameplay/game_controller.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "world/class_values.h"
#include "world/stations/station_setup.h"

namespace gameplay_test {

class GamePlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        dw::Canvas::resetScreenSize();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        dw::setAudioBackend(&audio);
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
        gameplay::setActiveAds(&ads);
        MainMenuController::slotvalue = 1;
        // As in the game: the store commits at every frame end, the inventory's values just before.
        world.addFrameEndHook([] { dw::prefs().commitFrame(); });
        world.scenes().registerScene("StartUp", [](dw::World& w) { makeSoundManager(w); });
        registerGamePlayScene(world.scenes());
        for (const char* marker : {"MainMenu", "TutorialScene"}) {
            world.scenes().registerScene(marker, [marker](dw::World& w) { w.createObject(std::string(marker) + "Root"); });
        }
    }
    void TearDown() override {
        gameplay::setActiveAds(nullptr);
        dw::setActiveServices(nullptr);
        m_services.reset();
        resetAll();
        dw::setAudioBackend(nullptr);
        dw::setActivePreferenceStore(nullptr);
    }

    // Stores the mission, lets prepare write more keys, then starts the scene and runs its first
    // frame (creation and start steps).
    void start(int mission, const std::function<void()>& prepare = {}) {
        if (!SoundManager::Instance) {
            world.scenes().loadScene("StartUp");
            world.step();
        }
        persistence::SlotKeys::setInt("Mission", mission);
        if (prepare) prepare();
        world.scenes().loadScene("GamePlay");
        world.step();
        ASSERT_NE(GameController::_instance.get(), nullptr);
    }

    GameController& gc() { return *GameController::_instance; }
    dw::RecordingAnalytics& analytics() { return *m_services->recordedAnalytics(); }
    dw::BrowserOpener& browser() { return m_services->browser(); }
    dw::PlatformServices& services() { return *m_services; }

    // Whole frames of 1/60 s for the given game seconds.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.step();
    }
    // A HUD element by path below the canvas, hidden ones included.
    dw::SceneObject* hud(const std::string& path) { return world.findIncludingHidden("Canvas/" + path); }
    static glm::vec2 centre(const dw::SceneObject& object) {
        return object.getComponent<dw::LayoutRect>()->screenRect().center();
    }
    // A press and release at the element's centre, then one frame.
    void click(const dw::SceneObject& object) {
        click(centre(object));
    }
    void click(glm::vec2 point) {
        auto& pointer = dw::PointerInput::of(world);
        pointer.pointerDown(point);
        pointer.pointerUp(point);
        world.step();
    }
    // Units of the named item across the stacks of the player's bag.
    std::int32_t unitsInBag(const std::string& name) {
        std::int32_t units = 0;
        for (dw::SceneObject* slot : gc()._inventory->slots()) {
            ItemOnObject* holder = Inventory::itemIn(*slot);
            if (holder && holder->item && !holder->object().isDestroyPending() && holder->item->itemName == name) {
                units += holder->item->itemValue;
            }
        }
        return units;
    }
    static bool shown(const dw::Ref<dw::SceneObject>& object) { return object && object->activeInHierarchy(); }

    dw::RecordingAudioBackend audio;
    gameplay::RecordingAds ads;
    dw::World world{42};

private:
    static void resetAll() {
        persistence::resetClassValues();
        inventory::resetClassValues();
        gameplay::resetClassValues();
        frontend::resetClassValues();
        world::resetClassValues();
        stations::resetClassValues();
    }
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::PlatformServices> m_services;
};

} // namespace gameplay_test
