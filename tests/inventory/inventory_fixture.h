#pragma once

#include "support/inventory_text.h"

// Small inventory grids for tests: an in-memory store, a world with a canvas, panels made by the
// game's own panel builder, and short text fixtures for their contents ("Wood 7, -, Stone 2").

#include "gameplay/game_controller.h"
#include "persistence/slot_keys.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_builder.h"
#include "persistence/class_values.h"
#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        resetAll();
        static int serial = 0;
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("driftwood-inventory-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_dataDir);
        DataStorage::setPersistentDataFolder(m_dataDir);
        m_world = std::make_unique<dw::World>();
        // As in the game: the store commits at every frame end, and the inventory's saved
        // values are written just before.
        m_world->addFrameEndHook([] { dw::prefs().commitFrame(); });
        m_canvas = &inventory::buildCanvas(*m_world);
    }

    void TearDown() override {
        m_world.reset();
        resetAll();
        DataStorage::setPersistentDataFolder({});
        std::filesystem::remove_all(m_dataDir);
        dw::setActivePreferenceStore(nullptr);
    }

    static void resetAll() {
        persistence::resetClassValues();
        inventory::resetClassValues();
        gameplay::resetClassValues();
    }

    dw::World& world() { return *m_world; }
    dw::SceneObject& canvas() { return *m_canvas; }
    dw::PreferenceStore& store() { return *m_store; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    // Items by name for short fixtures: name, id, maxStack. Ids follow the game's database where
    // the game names them.
    static std::shared_ptr<ItemDataBaseList> testDatabase() {
        auto db = std::make_shared<ItemDataBaseList>();
        auto add = [&](std::string name, std::int32_t id, std::int32_t maxStack, ItemType type = ItemType::None) {
            auto item = std::make_shared<Item>();
            item->itemName = std::move(name);
            item->itemID = id;
            item->itemDesc = item->itemName + " desc";
            item->itemIcon.resourcePath = "Items/" + item->itemName;
            item->maxStack = maxStack;
            item->itemType = type;
            db->itemList.push_back(item);
        };
        add("Apple", 36, 50, ItemType::Consumable);
        add("Coconut", 37, 50, ItemType::Consumable);
        add("Leather", 39, 50);
        add("Stone", 43, 50);
        add("Wood", 45, 50);
        add("Screw", 49, 50);
        add("Berry", 90, 5, ItemType::Consumable);
        add("Sand", 91, 20);
        add("Helmet", 92, 1, ItemType::Head);
        return db;
    }

    // A shown panel of the given size, on the test database.
    Inventory& panel(std::int32_t width, std::int32_t height, std::string tag = "Panel", std::string name = "Panel",
                     bool itemButtons = false) {
        inventory::PanelSettings settings;
        settings.name = std::move(name);
        settings.tag = std::move(tag);
        settings.width = width;
        settings.height = height;
        settings.itemButtons = itemButtons;
        Inventory& grid = inventory::buildPanel(world(), &canvas(), settings);
        grid.itemDatabase = testDatabase();
        grid.object().setActive(true);
        return grid;
    }

    // A GameController whose bag is this panel, in a slot past the tutorial (so its scene start
    // hands out no apple of its own).
    GameController& controller(Inventory& bag) {
        persistence::SlotKeys::setString("Tutorial2", "Yes");
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& object = world().createObject("GameController");
        auto& controller = object.addComponent<GameController>();
        controller.InventoryPannel = &bag.object();
        controller._inventory = &bag;
        controller.TaskDoneDlg = &hiddenObject("TaskDoneDlg", 1);
        controller.ItemCraftNotificationdlg = &hiddenObject("Notification", 0);
        controller.Buttons_ICIPannel = &hiddenObject("Buttons_ICIPannel", 0);
        return controller;
    }

    // A hidden object with one chain of `depth` hidden descendants below it (child 0 of child 0...).
    dw::SceneObject& hiddenObject(const std::string& name, int depth) {
        dw::SceneObject& root = world().createObject(name);
        dw::SceneObject* at = &root;
        for (int i = 0; i <= depth; ++i) {
            at = &world().createObject(name + "/" + std::to_string(i), at);
            at->setActive(false);
        }
        root.setActive(false);
        return root;
    }

    // Puts a new stack of the named item into 0-based slot index, bypassing the add rules.
    static std::shared_ptr<Item> put(Inventory& grid, std::size_t index, std::string_view name, std::int32_t count) {
        auto stack = grid.itemDatabase->getItemByName(name);
        EXPECT_TRUE(stack) << "no test item named " << name;
        if (!stack) return nullptr;
        stack->itemValue = count;
        dw::SceneObject* slot = grid.slots().at(index);
        dw::SceneObject& itemObject = grid.world().instantiate(grid.itemTemplate, slot);
        itemObject.getComponent<ItemOnObject>()->item = stack;
        return stack;
    }

    // Fills the grid from the front: "Wood 7, -, Stone 2" ("-" leaves a slot empty).
    static void fill(Inventory& grid, std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string cell;
        for (std::size_t index = 0; std::getline(in, cell, ','); ++index) {
            std::istringstream parts(cell);
            std::string name;
            std::int32_t count = 1;
            parts >> name;
            if (name == "-" || name.empty()) continue;
            parts >> count;
            put(grid, index, name, count);
        }
        grid.updateItemList();
    }

    // Every slot in order, "-" for an empty one: "Wood 7, -, Stone 2".
    static std::string contents(const Inventory& grid) { return test_support::slotText(grid); }

    // Runs frames until at least this much game time has passed.
    void advance(float seconds) { test_support::advanceGameTime(world(), seconds); }

    // The files of a folder (the recovery folder), none when it does not exist.
    static std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        }
        return files;
    }
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::World> m_world;
    dw::SceneObject* m_canvas = nullptr;
    std::filesystem::path m_dataDir;
};
