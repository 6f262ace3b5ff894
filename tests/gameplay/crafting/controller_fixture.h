/*
 * Runs a live GameController inside a partial scene, so crafting and bag behaviour can be tested
 * without the full game. SetUp() swaps the process-wide store, data folder and audio backend for
 * private ones and makes the world; the test then calls build(), which creates the objects and
 * fills in the controller's references. Presses travel from the pointer through a button's handler
 * into the controller, and the outcome is read back from texts, slots and recorded sounds. Because
 * that state is global, TearDown() has to undo it, and two of these fixtures cannot be alive in
 * one process at the same time.
 */
#pragma once

#include "support/inventory_text.h"

// A small gameplay scene for tests: an in-memory store, a canvas with the bag (made by the
// inventory's own panel builder), the crafting panel with its recipe buttons, texts and fill,
// the notification panel, the pickup and item buttons, a player with vitals, a recording sound
// manager and the controller itself. Buttons sit at fixed places, so tests press them through
// the pointer: ui().click(button("Axe")).

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "gameplay/game_controller.h"
#include "inventory/actions/split_item.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_builder.h"
#include "persistence/class_values.h"
#include "persistence/data_storage.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/testing/ui_fixture.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// The fixture owns the store, the audio recorder and the UI fixture with its world. The raw
// pointers it keeps to the bag, player, controller and buttons refer to objects in that world and
// are dead once m_ui is reset.
class ControllerFixture : public ::testing::Test {
protected:
    // The order counts: a recipe's index sets its button's place in the column and its position in
    // CraftItems_Button. The name is also what the button hands to CraftItemDesicion().
    static constexpr std::array<const char*, 13> kRecipeNames = {
        "Axe",         "PickAxe", "Knife",       "StorageBox",   "Shelter", "Campfire", "Rope",
        "WoodBoard",   "Bow",     "TanningRack", "ThickClothes", "Clothes", "Boat"};

    // Grid size of the bag; a test may change it before build().
    std::int32_t bagWidth = 5;
    // The defaults give 5 x 1 = 5 slots, which put() addresses as 0 to 4. Both values are read
    // once, in build(), so a later change has no effect.
    std::int32_t bagHeight = 1;

    // The globals are replaced before the world is made, so components that run in it meet only
    // this test's store, folder and recorder. Values are reset here as well as in TearDown(), in
    // case an earlier test without this fixture left some behind.
    void SetUp() override {
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        resetAll();
        static int serial = 0;
        // The process id keeps test programs running side by side apart, and the serial separates
        // tests within one process: the third test of process 4711 gets a folder ending in
        // "-4711-3".
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("driftwood-gameplay-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_dataDir);
        DataStorage::setPersistentDataFolder(m_dataDir);
        // The backend is only borrowed: it points at a member of this fixture, so TearDown() must
        // clear it before the fixture goes.
        dw::setAudioBackend(&audio);
        dw::log::setEnabled(false);  // the scene is deliberately partial; its complaints are expected
        m_ui = std::make_unique<dw::UiFixture>();
        // As in the game: the store commits at every frame end, the inventory's values just before.
        world().addFrameEndHook([] { dw::prefs().commitFrame(); });
        makeSoundManager(world());
        world().step();  // the sound manager registers on its first frame
        // The start-of-scene apple of the tutorial would only get in the way.
        persistence::SlotKeys::setString("Tutorial2", "Yes");
    }

    void TearDown() override {
        // The world goes first, while the store, recorder and data folder that its objects may use
        // are still in place.
        m_ui.reset();
        dw::log::setEnabled(true);
        resetAll();
        dw::setAudioBackend(nullptr);
        DataStorage::setPersistentDataFolder({});
        std::filesystem::remove_all(m_dataDir);
        // Cleared before m_store is destroyed along with the fixture, so the global pointer never
        // outlives the store.
        dw::setActivePreferenceStore(nullptr);
    }

    // Class-level values survive the world in which they were set, so each module that keeps them
    // has its own reset.
    static void resetAll() {
        persistence::resetClassValues();
        inventory::resetClassValues();
        gameplay::resetClassValues();
        frontend::resetClassValues();
    }

    // Makes the scene at the given mission and lets the bag's start-up rebuild finish.
    void build(std::int32_t mission = 0) {
        // Stored before the controller exists, so its start-up already finds the chosen mission.
        persistence::SlotKeys::setInt("Mission", mission);
        dw::World& w = world();
        dw::SceneObject& canvas = m_ui->canvasObject();
        {
            // The scope closes before advance() runs the first frames. By then the references
            // assigned below are in place, although the controller component is created ahead of
            // them.
            dw::World::ConstructionScope scope(w);
            inventory::PanelSettings bagSettings;
            bagSettings.name = "Inventory";
            bagSettings.tag = "MainInventory";
            bagSettings.width = bagWidth;
            bagSettings.height = bagHeight;
            bagSettings.itemButtons = true;
            // Pressing a stack selects it for the split and drop buttons, as in the game.
            bagSettings.decorateItem = [](dw::SceneObject& item) { item.addComponent<SplitItem>(); };
            m_bag = &inventory::buildPanel(w, &canvas, bagSettings);

            m_player = &w.createObject("Player");
            m_player->setTag("Player");
            auto& vitals = m_player->addComponent<dw::fps::PlayerVitals>();
            vitals.hungerRate = 0.0f;  // needs stand still unless a test changes them
            vitals.thirstRate = 0.0f;

            dw::SceneObject& object = w.createObject("GameController");
            m_gc = &object.addComponent<GameController>();
            GameController& gc = *m_gc;
            gc.Inventories = {&m_bag->object()};
            gc.PlayerObj = m_player;
            buildNotification(gc);
            buildCraftPanel(gc);
            buildItemButtons(gc);
            // The structures start hidden, so a test can tell from their active state whether one
            // has been put up.
            for (const char* name : {"StorageBox", "Shelter", "Campfire", "TanningRack", "Boat"}) {
                dw::SceneObject& structure = w.createObject(name);
                structure.setActive(false);
                structureRef(name) = &structure;
            }
        }
        advance(0.6f);
        // Which recipe buttons a mission unlocks is the mission list's business; here all are open.
        m_gc->craftitemActiveButton(static_cast<std::int32_t>(kRecipeNames.size()));
    }

    dw::World& world() { return m_ui->world(); }
    dw::UiFixture& ui() { return *m_ui; }
    // gc(), bag() and vitals() follow pointers that stay null until build(), so call them only
    // after it. world() and ui() work as soon as SetUp() is done.
    GameController& gc() { return *m_gc; }
    Inventory& bag() { return *m_bag; }
    dw::fps::PlayerVitals& vitals() { return *m_player->getComponent<dw::fps::PlayerVitals>(); }
    // Knows the names given to makeButton(), such as "Axe", "Craft" or "SplitMin"; at() throws for
    // any other.
    dw::SceneObject& button(const std::string& name) { return *m_buttons.at(name); }
    dw::Button& control(const std::string& name) { return *button(name).getComponent<dw::Button>(); }

    // Presses a control at its place on screen, then lets the frame run.
    void press(const std::string& name) {
        // This goes through the pointer, so the control and its parents must be showing. A recipe,
        // for instance, can be pressed only while the crafting dialog is open.
        m_ui->click(button(name));
        world().step();
    }

    // Reads the text whether or not the panel is showing, so an old notice can still be found
    // here. Check noticeShown() as well where that matters.
    std::string title() const { return m_gc->NotifcationTitleText->text(); }
    std::string message() const { return m_gc->NotifcationText->text(); }
    bool noticeShown() const { return m_gc->ItemCraftNotificationdlg->activeSelf(); }
    std::string avail(std::size_t i) const { return m_gc->ItemAvail.at(i)->text(); }

    // Counts from the start of the test, as each fixture has its own recorder. To measure a single
    // action, compare the counts before and after it.
    std::size_t oneShots(const char* clip) const { return audio.starts(clip, dw::VoiceKind::OneShot).size(); }

    // Puts a stack into 0-based slot index by the exact name given, bypassing the add rules.
    std::shared_ptr<Item> put(std::size_t index, std::string_view name, std::int32_t count) {
        auto stack = m_bag->itemDatabase->getItemByName(name);
        EXPECT_TRUE(stack) << "no item named " << name;
        if (!stack) return nullptr;
        stack->itemName = std::string(name);
        // The count is written as given with no limit applied, so a test can make stacks that the
        // add rules would not.
        stack->itemValue = count;
        // An index past the last slot throws. An occupied slot is not checked and would receive a
        // second item object.
        dw::SceneObject& itemObject = world().instantiate(m_bag->itemTemplate, m_bag->slots().at(index));
        // The slot and the caller share this stack. The bag's own list is not refreshed here, so a
        // test that calls put() directly must call updateItemList() itself, as fill() does.
        itemObject.getComponent<ItemOnObject>()->item = stack;
        return stack;
    }

    // Fills the bag from the front: "Wood 7, -, Stone 2" ("-" leaves a slot empty).
    void fill(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string cell;
        // For "Wood 7, -, Stone 2" the cells go to slots 0, 1 and 2; the index moves on even when
        // a cell is skipped, so Stone lands in slot 2. Existing stacks are not removed, so call
        // clearBag() before filling again.
        for (std::size_t index = 0; std::getline(in, cell, ','); ++index) {
            std::istringstream parts(cell);
            std::string name;
            std::int32_t count = 1;
            // Reads a single word, skipping the space after the comma, so an item name containing
            // a space cannot be given here.
            parts >> name;
            if (name == "-" || name.empty()) continue;
            // For a bare "Axe" the text is already at its end, so the read fails without touching
            // count and it stays 1.
            parts >> count;
            put(index, name, count);
        }
        // Done once after the last cell, because put() only adds objects to the slots and leaves
        // the bag's list behind.
        m_bag->updateItemList();
        m_bag->stackableSettings();
    }

    // Empties the bag at once.
    void clearBag() {
        // The loop ends only because destroyImmediate() takes the child out of the slot straight
        // away; a destruction put off to the frame end would leave childCount() unchanged.
        for (dw::SceneObject* slot : m_bag->slots()) {
            while (slot->childCount() > 0) world().destroyImmediate(*slot->child(0));
        }
        m_bag->updateItemList();
    }

    // Every slot in order, "-" for an empty one.
    std::string contents() const { return contents(*m_bag); }
    static std::string contents(const Inventory& grid) { return test_support::slotText(grid); }

    // Runs frames until at least this much game time has passed.
    void advance(float seconds) { test_support::advanceGameTime(world(), seconds); }

    dw::RecordingAudioBackend audio;

private:
    // Returns the field itself so that build() can assign to it. Any name not tested here ends up
    // as Boat, so a new structure needs its own line.
    dw::Ref<dw::SceneObject>& structureRef(std::string_view name) {
        if (name == "StorageBox") return m_gc->StorageBox;
        if (name == "Shelter") return m_gc->Shelter;
        if (name == "Campfire") return m_gc->Campfire;
        if (name == "TanningRack") return m_gc->TanningRack;
        return m_gc->Boat;
    }

    // Names must be unique across the whole scene: a second button of the same name would replace
    // the first in m_buttons, and press() would reach only the newer one.
    dw::SceneObject& makeButton(const std::string& name, glm::vec2 centre, glm::vec2 size, dw::SceneObject* parent,
                                std::function<void()> onClick) {
        dw::SceneObject& object = m_ui->panel(name, centre, size, parent);
        object.addComponent<dw::Button>().onClick.subscribe(std::move(onClick));
        m_buttons[name] = &object;
        return object;
    }

    // Labels are wider than their text and can lie over buttons. "Chosen" spans -90 to 30 while
    // "Min" spans -125 to -75, so the overlap would swallow presses if the label caught hits.
    dw::Text& quietLabel(const std::string& name, glm::vec2 centre, dw::SceneObject* parent) {
        dw::Text& text = m_ui->label(name, "", centre, {120, 24}, parent);
        text.setCatchesHits(false);
        return text;
    }

    void buildNotification(GameController& gc) {
        dw::SceneObject& panel = m_ui->panel("Notification", {640, 650}, {400, 100});
        gc.ItemCraftNotificationdlg = &panel;
        gc.NotifcationTitleText = &quietLabel("Title", {0, 20}, &panel);
        gc.NotifcationText = &quietLabel("Text", {0, -20}, &panel);
        panel.setActive(false);
        // The task-done dialog, with the grandchild the last mission shows.
        dw::SceneObject& done = m_ui->rect("TaskDoneDlg", {640, 360}, {400, 200}).object();
        dw::SceneObject& body = m_ui->rect("Body", {0, 0}, {400, 200}, &done).object();
        // Each level is switched off by itself, so activating the dialog alone shows neither Body
        // nor LastMission.
        m_ui->rect("LastMission", {0, 0}, {200, 50}, &body).object().setActive(false);
        body.setActive(false);
        done.setActive(false);
        gc.TaskDoneDlg = &done;
    }

    void buildCraftPanel(GameController& gc) {
        dw::SceneObject& dialog = m_ui->panel("CraftDlg", {640, 330}, {1200, 600});
        gc.CraftDlg = &dialog;
        dw::SceneObject& recipes = m_ui->rect("Recipes", {-450, 0}, {200, 600}, &dialog).object();
        for (std::size_t i = 0; i < kRecipeNames.size(); ++i) {
            const std::string name = kRecipeNames[i];
            GameController* controller = &gc;
            // Rows are 45 apart for buttons 40 high: the first is centred at 270 and the
            // thirteenth at 270 - 45 * 12 = -270, which still fits the column of 600. The handler
            // copies the name and the pointer because it runs long after this loop has ended.
            dw::SceneObject& recipe = makeButton(name, {0, 270.0f - 45.0f * static_cast<float>(i)}, {180, 40}, &recipes,
                                                 [controller, name] { controller->CraftItemDesicion(name); });
            dw::SceneObject& marker = m_ui->panel(name + "/Selected", {0, 0}, {180, 40}, &recipe);
            // The marker covers the whole button, so it must let presses through to the recipe
            // beneath.
            marker.getComponent<dw::Image>()->setCatchesHits(false);
            marker.setActive(false);
            gc.CraftItems_Button.emplace_back(recipe.getComponent<dw::Button>());
        }
        dw::SceneObject& details = m_ui->rect("Details", {0, 150}, {400, 300}, &dialog).object();
        gc.CraftItemDetail = &details;
        for (const char* name : kRecipeNames) {
            // Added in recipe order and all hidden, so a detail's child index matches its recipe's
            // index.
            m_ui->rect(std::string(name) + "Detail", {0, 0}, {400, 300}, &details).object().setActive(false);
        }
        // Four lines, at heights -40, -70, -100 and -130, so avail() accepts 0 to 3 and throws
        // beyond that.
        for (int i = 0; i < 4; ++i) {
            gc.ItemAvail.emplace_back(&quietLabel("Avail" + std::to_string(i), {0, -40.0f - 30.0f * i}, &dialog));
        }
        GameController* controller = &gc;
        dw::SceneObject& craft = makeButton("Craft", {400, -220}, {120, 120}, &dialog, [controller] {
            controller->CraftingItems();
        });
        // The button's own image doubles as the progress ring, so crafting progress can be read
        // from its fill amount.
        auto& fillImage = *craft.getComponent<dw::Image>();
        fillImage.setFillMethod(dw::FillMethod::Radial360);
        gc.Craft_Action_Fill = &fillImage;
        dw::SceneObject& chooser = m_ui->rect("Quantity", {150, -220}, {260, 60}, &dialog).object();
        gc._CraftMultpleButton = &chooser;
        makeButton("Min", {-100, 0}, {50, 50}, &chooser, [controller] { controller->MultipleCraftItems("Min"); });
        makeButton("Plus", {100, 0}, {50, 50}, &chooser, [controller] { controller->MultipleCraftItems("Plus"); });
        gc.Craft_additionText = &quietLabel("Chosen", {-30, 0}, &chooser);
        gc.Craft_totalText = &quietLabel("Total", {30, 0}, &chooser);
        chooser.setActive(false);
        dialog.setActive(false);
    }

    void buildItemButtons(GameController& gc) {
        GameController* controller = &gc;
        gc.Buttons_ICIPannel = &m_ui->rect("Buttons_ICIPannel", {640, 40}, {400, 60}).object();
        gc.Buttons_ICIPannel->setActive(false);
        gc.SplitItem_Button = &m_ui->rect("SplitItem_Button", {100, 100}, {200, 60}).object();
        // Registered as "SplitMin" and "SplitPlus" because "Min" and "Plus" already belong to the
        // crafting chooser; the controller still receives the short words.
        makeButton("SplitMin", {-70, 0}, {40, 40}, gc.SplitItem_Button.get(), [controller] { controller->SplitItems("Min"); });
        makeButton("SplitPlus", {0, 0}, {40, 40}, gc.SplitItem_Button.get(), [controller] { controller->SplitItems("Plus"); });
        makeButton("Split", {70, 0}, {40, 40}, gc.SplitItem_Button.get(), [controller] { controller->SplitItems("Split"); });
        gc.Split_additionText = &quietLabel("SplitChosen", {0, 30}, gc.SplitItem_Button.get());
        gc.Split_totalText = &quietLabel("SplitTotal", {50, 30}, gc.SplitItem_Button.get());
        gc.SplitItem_Button->setActive(false);
        gc.DropItem_Button = &makeButton("Drop", {100, 200}, {80, 40}, nullptr, [controller] {
            controller->DropItemFromInventory();
        });
        gc.DropItem_Button->setActive(false);
        makeButton("ConsumeControl", {1180, 100}, {80, 40}, nullptr, [controller] { controller->HandleConsumeItems("Consume"); });
        makeButton("DeleteControl", {1180, 160}, {80, 40}, nullptr, [controller] { controller->HandleConsumeItems("Delete"); });
        // No action is wired to this button here; it gives the controller something to show and
        // hide.
        gc.Pickup_Button = &makeButton("Pickup", {1180, 400}, {80, 80}, nullptr, [] {});
        gc.Pickup_Button->setActive(false);
        // A plain rectangle, separate from Pickup_Button and not registered, so
        // button("PickUpButton") would throw.
        gc.PickUpButton = &m_ui->rect("PickUpButton", {1180, 500}, {80, 80}).object();
        // The reference is to the button's own image, so a change the controller makes to it
        // appears on the button itself.
        gc.AutoImage = makeButton("Auto", {1180, 600}, {80, 40}, nullptr, [controller] {
            controller->AutoPickItemHandler();
        }).getComponent<dw::Image>();
        gc.Wood_Pickup_Animated = &m_ui->rect("Wood_Pickup_Animated", {900, 600}, {40, 40}).object();
        gc.Wood_Pickup_Animated->setActive(false);
        gc.Apple_Pickup_Animated = &m_ui->rect("Apple_Pickup_Animated", {950, 600}, {40, 40}).object();
        gc.Apple_Pickup_Animated->setActive(false);
        gc.DropItemTransform = &world().createObject("DropPoint");
        gc.DropItemTransform->setPosition({0.0f, 0.0f, 20.0f});
    }

    // Declared ahead of m_ui and therefore destroyed after it, which keeps the store alive for the
    // world even if TearDown() did not reset m_ui.
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::filesystem::path m_dataDir;
    std::unique_ptr<dw::UiFixture> m_ui;
    Inventory* m_bag = nullptr;
    dw::SceneObject* m_player = nullptr;
    GameController* m_gc = nullptr;
    std::map<std::string, dw::SceneObject*> m_buttons;
};
