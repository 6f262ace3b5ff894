#pragma once
// The GamePlay scene as a player meets it, on a store in a real data folder that outlives the
// program: launch() starts a visit, restart() quits (the scene ends, the store closes) and starts
// the program again on the same folder. The player acts through the pointer and the keys only;
// the helpers read the panels by their place in the scene.
//
//     launch(6, [] { SlotKeys::setString("Storagebox", "Done"); });
//     drag(item(bag(), 0), slot(storagePanel(), 0));
//     restart();

#include <gtest/gtest.h>

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "gameplay/ads_interface.h"
#include "gameplay/game_controller.h"
#include "gameplay/pick_up_item.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "persistence/class_values.h"
#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "world/class_values.h"
#include "world/stations/station_setup.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace in_game {

// Items of the database the tests use, and a mission past the tutorial.
inline constexpr std::int32_t kApple = 36, kCoconut = 37, kStone = 43, kWood = 45, kLeafHat = 61;
inline constexpr int kPastTheTutorial = 6;

class InGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("driftwood-in-game-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(m_dataDir);
        std::filesystem::create_directories(m_dataDir);
        dw::setAudioBackend(&audio);
        gameplay::setActiveAds(&ads);
        openStore();
    }

    void TearDown() override {
        endProgram();
        gameplay::setActiveAds(nullptr);
        dw::setAudioBackend(nullptr);
        std::filesystem::remove_all(m_dataDir);
    }

    // A program start on the data folder at the given mission in slot 1: prepare writes more keys
    // first; then the GamePlay scene starts and its first frame runs.
    void launch(int mission, const std::function<void()>& prepare = {}) {
        if (!m_store) openStore();
        resetAll();
        MainMenuController::slotvalue = 1;
        dw::Canvas::resetScreenSize();
        m_world = std::make_unique<dw::World>(42);
        m_world->addFrameEndHook([] { dw::prefs().commitFrame(); });
        m_services = std::make_unique<dw::PlatformServices>(*m_world);
        dw::setActiveServices(m_services.get());
        m_world->scenes().registerScene("StartUp", [](dw::World& w) { makeSoundManager(w); });
        registerGamePlayScene(m_world->scenes());
        for (const char* marker : {"MainMenu", "TutorialScene"}) {
            m_world->scenes().registerScene(marker,
                                            [marker](dw::World& w) { w.createObject(std::string(marker) + "Root"); });
        }
        m_world->scenes().loadScene("StartUp");
        m_world->step();
        persistence::SlotKeys::setInt("Mission", mission);
        if (prepare) prepare();
        m_world->scenes().loadScene("GamePlay");
        m_world->step();
        ASSERT_NE(GameController::_instance.get(), nullptr);
    }

    // Quits as the program does (the scene ends, the store is flushed and closed) and starts it
    // again on the same data folder, at the mission the store holds.
    void restart() {
        endProgram();
        openStore();
        MainMenuController::slotvalue = 1;
        launch(persistence::SlotKeys::getInt("Mission"));
    }

    dw::World& world() { return *m_world; }
    GameController& gc() { return *GameController::_instance; }
    dw::PreferenceStore& store() { return *m_store; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    // Whole frames of 1/60 s for the given game seconds.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) m_world->step();
    }

    // --- The panels, as the scene has them ---
    dw::SceneObject* canvasChild(const std::string& path) { return m_world->findIncludingHidden("Canvas/" + path); }
    Inventory& panel(const std::string& name) { return *canvasChild(name)->getComponent<Inventory>(); }
    Inventory& bag() { return *gc()._inventory; }
    Inventory& smallBag() { return panel("Panel - Inventory(Clone)"); }
    Inventory& hotbar() { return panel("Hotbar"); }
    Inventory& equipment() { return panel("Panel - Equipment"); }
    Inventory& crafting() { return panel("Panel - Crafting"); }
    Inventory& storagePanel() { return panel("Panel - Storage"); }
    static dw::SceneObject& slot(Inventory& grid, std::size_t index) { return *grid.slots().at(index); }
    static dw::SceneObject* item(Inventory& grid, std::size_t index) {
        dw::SceneObject& s = slot(grid, index);
        return s.childCount() > 0 ? s.child(0) : nullptr;
    }

    // --- The player's hands ---
    dw::PointerInput& pointer() { return dw::PointerInput::of(*m_world); }
    glm::vec2 at(const dw::SceneObject& object) {
        if (dw::SceneObject* canvas = m_world->find("Canvas")) dw::LayoutGroup::arrangeAll(*canvas);
        const auto* rect = object.getComponent<dw::LayoutRect>();
        EXPECT_TRUE(rect) << object.name() << " has no rectangle";
        return rect ? rect->screenRect().center() : glm::vec2(0.0f);
    }
    // A press, four moves and a release, one frame each, then a frame.
    void dragTo(glm::vec2 from, glm::vec2 to) {
        pointer().pointerDown(from);
        m_world->step();
        for (int i = 1; i <= 4; ++i) {
            pointer().pointerMove(from + (to - from) * (static_cast<float>(i) / 4.0f));
            m_world->step();
        }
        pointer().pointerUp(to);
        m_world->step();
    }
    void drag(const dw::SceneObject* from, const dw::SceneObject& to) {
        ASSERT_TRUE(from) << "nothing to drag";
        dragTo(at(*from), at(to));
    }
    // A point with no interface element under it: the world.
    glm::vec2 overTheWorld() {
        for (const glm::vec2 candidate : {glm::vec2(960.0f, 560.0f), glm::vec2(700.0f, 700.0f), glm::vec2(1200.0f, 80.0f)}) {
            if (!pointer().hitAt(candidate)) return candidate;
        }
        ADD_FAILURE() << "no point of the screen is free of the interface";
        return {};
    }
    void click(const dw::SceneObject& object, dw::PointerButton button = dw::PointerButton::Primary) {
        const glm::vec2 p = at(object);
        pointer().pointerDown(p, button);
        pointer().pointerUp(p, button);
        m_world->step();
    }
    void press(const std::string& key) {
        dw::InputState::of(*m_world).keyDown(key);
        m_world->step();
        dw::InputState::of(*m_world).keyUp(key);
        m_world->step();
    }
    // The story card a visit opens with covers the panels until it is skipped.
    void skipTheStory() {
        dw::SceneObject* skip = canvasChild("StoryPannel/Skip");
        if (skip && skip->activeInHierarchy()) click(*skip);
    }
    void walkTo(const glm::vec3& where) {
        gc().PlayerObj->setPosition(where);
        run(0.2f);
    }

    // --- What is where ---
    // Units of an item in one grid.
    static std::int32_t units(const Inventory& grid, const std::string& name) {
        std::int32_t total = 0;
        for (dw::SceneObject* s : grid.slots()) {
            ItemOnObject* holder = Inventory::itemIn(*s);
            if (holder && holder->item && !holder->object().isDestroyPending() && holder->item->itemName == name) {
                total += holder->item->itemValue;
            }
        }
        return total;
    }
    // Units of an item lying in the world as stacks that can still be picked up.
    std::int32_t onTheGround(const std::string& name) {
        std::int32_t total = 0;
        for (PickUpItem* pickup : m_world->findComponents<PickUpItem>(true)) {
            if (pickup->item && pickup->object().activeInHierarchy() && !pickup->object().isDestroyPending() &&
                pickup->item->itemName == name) {
                total += pickup->item->itemValue;
            }
        }
        return total;
    }
    // Puts a stack of the database's item into an empty slot of a grid, as the scene would have
    // it from an earlier visit (the test's starting position, not a player's action).
    void give(Inventory& grid, std::size_t index, std::int32_t id, std::int32_t count) {
        auto stack = grid.itemDatabase ? grid.itemDatabase->getItemByID(id) : nullptr;
        ASSERT_TRUE(stack) << "no item " << id;
        stack->itemValue = count;
        dw::SceneObject& itemObject = m_world->instantiate(grid.itemTemplate, &slot(grid, index));
        itemObject.getComponent<ItemOnObject>()->item = stack;
        itemObject.getComponent<ItemOnObject>()->showStack();
        grid.updateItemList();
        grid.stackableSettings();
    }
    static std::string saved(std::int32_t id, std::int32_t count) {
        return R"({"itemID":)" + std::to_string(id) + R"(,"itemValue":)" + std::to_string(count) + "}";
    }
    static std::string savedList(std::initializer_list<std::string> stacks) {
        std::string text = R"({"Items":[)";
        bool first = true;
        for (const auto& s : stacks) {
            text += (first ? "" : ",") + s;
            first = false;
        }
        return text + "]}";
    }

    dw::RecordingAudioBackend audio;
    gameplay::RecordingAds ads;

private:
    void openStore() {
        m_store = dw::PreferenceStore::openFile(m_dataDir);
        dw::setActivePreferenceStore(m_store.get());
        DataStorage::setPersistentDataFolder(m_dataDir);
    }
    void endProgram() {
        // The services hold hooks into the world: they go first.
        dw::setActiveServices(nullptr);
        m_services.reset();
        m_world.reset();
        if (m_store) {
            m_store->flush();
            dw::setActivePreferenceStore(nullptr);
            m_store.reset();
        }
        resetAll();
        DataStorage::setPersistentDataFolder({});
    }
    static void resetAll() {
        persistence::resetClassValues();
        inventory::resetClassValues();
        gameplay::resetClassValues();
        frontend::resetClassValues();
        world::resetClassValues();
        stations::resetClassValues();
    }

    std::filesystem::path m_dataDir;
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::World> m_world;
    std::unique_ptr<dw::PlatformServices> m_services;
};

} // namespace in_game
