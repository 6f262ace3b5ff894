#pragma once

// A small gameplay scene around the two processing stations: the controller with a bag of the
// real item database, the player, the station buttons under the object tagged "PickupButton",
// each station's notification panel, and the built campfire (at the origin) and tanning rack
// (far off, at x = 100). reload() builds the scene again on the same store, as leaving and
// re-entering the gameplay scene does; class-wide values survive it as they do in the game.

#include "gameplay/game_controller.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_builder.h"
#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/testing/ui_fixture.h"
#include "platform/ui/text.h"
#include "world/class_values.h"
#include "world/stations/fire_camp_handler.h"
#include "world/stations/station_setup.h"
#include "world/stations/tanning_rack_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class StationTest : public ::testing::Test {
protected:
    static constexpr float kRackX = 100.0f;
    static constexpr std::size_t kMessages = 6;

    struct Scene {
        std::unique_ptr<dw::UiFixture> ui;
        GameController* controller = nullptr;
        Inventory* bag = nullptr;
        dw::SceneObject* player = nullptr;
        dw::SceneObject* campfire = nullptr;
        dw::SceneObject* rack = nullptr;
        dw::SceneObject* fireButton = nullptr;
        dw::SceneObject* rackButton = nullptr;
        dw::SceneObject* fireMessages = nullptr;
        dw::SceneObject* rackMessages = nullptr;
        dw::Image* fireBar = nullptr;
        dw::Image* rackBar = nullptr;
        FireCampHandler* fire = nullptr;
        TanningRackHandler* tanning = nullptr;
    };

    void SetUp() override { startOver(); }

    void TearDown() override {
        m_scene = {};
        resetAll();
        dw::setActivePreferenceStore(nullptr);
    }

    // A fresh store and program start: slot 1, both stations built, the tutorial's free apple
    // already given. Each case of a table starts here.
    void startOver() {
        m_scene = {};
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        resetAll();
        MainMenuController::slotvalue = 1;
        for (const char* key : {"Campfire", "Tanningrack"}) persistence::SlotKeys::setString(key, "Done");
        persistence::SlotKeys::setString("Tutorial2", "Yes");
    }

    static void resetAll() {
        persistence::resetClassValues();
        inventory::resetClassValues();
        gameplay::resetClassValues();
        world::resetClassValues();
        stations::resetClassValues();
    }

    // Builds the scene (again) and runs its first frame, then half a second more: the bag is
    // rebuilt from its saved form that long after it wakes, and anything given before that
    // would be counted twice.
    Scene& load(std::int32_t bagWidth = 5, std::int32_t bagHeight = 1) {
        m_scene = {};
        Scene& s = m_scene;
        s.ui = std::make_unique<dw::UiFixture>();
        dw::World& w = s.ui->world();
        // As in the game: the store commits at every frame end, the inventory's values just before.
        w.addFrameEndHook([] { dw::prefs().commitFrame(); });
        {
            dw::World::ConstructionScope scope(w);
            inventory::PanelSettings bagSettings;
            bagSettings.name = "Bag";
            bagSettings.tag = "MainInventory";
            bagSettings.width = bagWidth;
            bagSettings.height = bagHeight;
            s.bag = &inventory::buildPanel(w, &s.ui->canvasObject(), bagSettings);

            dw::SceneObject& gcObject = w.createObject("GameController");
            s.controller = &gcObject.addComponent<GameController>();
            GameController& gc = *s.controller;
            gc.Inventories = {&s.bag->object()};
            dw::SceneObject& notice = hidden(w.createObject("ItemCraftNotificationdlg"));
            gc.ItemCraftNotificationdlg = &notice;
            gc.NotifcationTitleText = &w.createObject("Title", &notice).addComponent<dw::Text>();
            gc.NotifcationText = &w.createObject("Text", &notice).addComponent<dw::Text>();
            dw::SceneObject& taskDone = hidden(w.createObject("TaskDoneDlg"));
            hidden(w.createObject("Panel", &taskDone));
            gc.TaskDoneDlg = &taskDone;

            s.player = &w.createObject("Player");
            s.player->setTag("Player");
            s.player->setPosition({50.0f, 0.0f, 0.0f});

            dw::SceneObject& row = s.ui->panel("StationButtons", {640, 100}, {600, 100});
            row.setTag("PickupButton");
            s.ui->panel("PickUp", {-200, 0}, {90, 90}, &row);
            s.fireButton = &stationButton(*s.ui, "CampfireButton", {0, 0}, row);
            s.rackButton = &stationButton(*s.ui, "TanningRackButton", {200, 0}, row);

            s.fireMessages = &messagePanel(w, "CampfireNotification");
            s.rackMessages = &messagePanel(w, "TanningRackNotification");
            s.fireBar = s.ui->panel("CampfireBar", {640, 600}, {300, 20}).getComponent<dw::Image>();
            s.rackBar = s.ui->panel("TanningRackBar", {640, 560}, {300, 20}).getComponent<dw::Image>();

            s.campfire = &hidden(w.createObject("Campfire"));
            gc.Campfire = s.campfire;
            s.fire = &stations::attachCampfire(*s.campfire, gc, {s.fireBar, s.fireMessages});
            s.rack = &hidden(w.createObject("TanningRack"));
            s.rack->setPosition({kRackX, 0.0f, 0.0f});
            gc.TanningRack = s.rack;
            s.tanning = &stations::attachTanningRack(*s.rack, gc, {s.rackBar, s.rackMessages});
        }
        w.step();
        return s;
    }
    Scene& loadAndSettle(std::int32_t bagWidth = 5, std::int32_t bagHeight = 1) {
        Scene& s = load(bagWidth, bagHeight);
        seconds(0.6f);
        return s;
    }
    Scene& scene() { return m_scene; }
    dw::World& world() { return m_scene.ui->world(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world().step();
    }
    void seconds(float s) { frames(static_cast<int>(s / dw::World::kHeadlessFrameTime + 0.5f)); }

    // Puts the player this far from the campfire (or the rack) and runs a frame.
    void standAt(float fromStation, bool atRack = false) {
        scene().player->setPosition({(atRack ? kRackX : 0.0f) + fromStation, 0.0f, 0.0f});
        world().step();
    }
    // Walks up to the station and presses its button through the pointer.
    void press(bool atRack = false) {
        standAt(1.0f, atRack);
        dw::SceneObject& button = atRack ? *scene().rackButton : *scene().fireButton;
        ASSERT_TRUE(button.activeInHierarchy()) << "the station button is not on screen";
        scene().ui->click(button);
    }

    // Adds through the controller's add-with-merge, as the game's producers do.
    void give(std::int32_t id, std::int32_t amount) { scene().controller->additeminventory(id, amount); }

    // Every slot of the bag in order, "-" for an empty one: "Wood 7, -, Meat 2".
    std::string bagContents() const {
        std::string text;
        for (dw::SceneObject* slot : m_scene.bag->slots()) {
            if (!text.empty()) text += ", ";
            ItemOnObject* holder = Inventory::itemIn(*slot);
            const bool there = holder && holder->item && !holder->object().isDestroyPending();
            text += there ? holder->item->itemName + " " + std::to_string(holder->item->itemValue) : "-";
        }
        return text;
    }

    // The indices of the shown messages of a station panel, "" when the panel is hidden.
    static std::string shownMessages(const dw::SceneObject& panel) {
        if (!panel.activeSelf()) return "";
        std::string shown;
        for (std::size_t i = 0; i < panel.childCount(); ++i) {
            if (panel.child(i)->activeSelf()) shown += std::to_string(i);
        }
        return shown.empty() ? "none" : shown;
    }

    static bool hasKey(const char* base) { return persistence::SlotKeys::has(base); }
    static float stored(const char* base) { return persistence::SlotKeys::getFloat(base); }

private:
    static dw::SceneObject& hidden(dw::SceneObject& object) {
        object.setActive(false);
        return object;
    }
    static dw::SceneObject& stationButton(dw::UiFixture& ui, const std::string& name, glm::vec2 at,
                                          dw::SceneObject& row) {
        dw::SceneObject& button = ui.panel(name, at, {90, 90}, &row);
        button.addComponent<dw::Button>();
        return hidden(button);
    }
    static dw::SceneObject& messagePanel(dw::World& w, const std::string& name) {
        dw::SceneObject& panel = hidden(w.createObject(name));
        for (std::size_t i = 0; i < kMessages; ++i) {
            hidden(w.createObject("Message" + std::to_string(i), &panel));
        }
        return panel;
    }

    std::unique_ptr<dw::PreferenceStore> m_store;
    Scene m_scene;
};
