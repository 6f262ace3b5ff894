#pragma once

// A small gameplay scene for harvesting: the real controller on a bag panel, a player with the
// first-person kit's walker, weapon set and attack (plus the harvest hit listener), and trees,
// palms and rocks placed in front of the player. Keys are set before build(); the controller's
// own start then grants the owned tools and loads the wear counters from them.

#include "frontend/class_values.h"
#include "gameplay/game_controller.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_builder.h"
#include "persistence/class_values.h"
#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/walker.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/class_values.h"
#include "world/harvest/attach_harvesting.h"
#include "world/harvest/coconut_cut.h"
#include "world/harvest/harvest_hits.h"
#include "world/harvest/stone_cut.h"
#include "world/harvest/tree_cut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

using persistence::SlotKeys;
namespace weapon_id = dw::fps::weapon_id;

class HarvestTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("driftwood-harvest-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_dataDir);
        DataStorage::setPersistentDataFolder(m_dataDir);
        freshSlot();
    }

    // An empty store and program-start class values; then slot 1 past the tutorial at mission
    // 4, with both tools owned and new. Table cases call it before each build().
    void freshSlot() {
        m_world.reset();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        resetAll();
        MainMenuController::slotvalue = 1;
        SlotKeys::setInt("Mission", 4);
        SlotKeys::setString("Tutorial2", "Yes");
        SlotKeys::setString("AxeHave", "Yes");
        SlotKeys::setString("PickAxeHave", "Yes");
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
        frontend::resetClassValues();
        world::resetClassValues();
    }

    // The scene, started (one frame run), with the axe in hand.
    void build(std::int32_t bagWidth = 5, std::int32_t bagHeight = 5) {
        m_world = std::make_unique<dw::World>();
        dw::World& w = *m_world;
        // As in the game: the store commits at every frame end, the inventory's values just before.
        w.addFrameEndHook([] { dw::prefs().commitFrame(); });
        auto database = w.resources().load<ItemDataBaseList>("ItemDatabase");
        ASSERT_TRUE(database) << "the item database asset did not load";
        {
            dw::World::ConstructionScope scope(w);
            dw::SceneObject& canvas = inventory::buildCanvas(w);
            inventory::PanelSettings settings;
            settings.name = "Inventory";
            settings.tag = "MainInventory";
            settings.width = bagWidth;
            settings.height = bagHeight;
            bag = &inventory::buildPanel(w, &canvas, settings);
            bag->itemDatabase = database;

            player = &w.createObject("Player");
            player->setTag("Player");
            walker = &player->addComponent<dw::fps::Walker>();
            attack = &player->addComponent<dw::fps::PlayerAttack>();
            world::attachHarvestHits(*player);
            dw::SceneObject& holder = w.createObject("Weapons", player);
            switcher = &holder.addComponent<dw::fps::WeaponSwitcher>();
            dw::fps::addStandardWeapons(holder);

            dw::SceneObject& object = w.createObject("GameController");
            gc = &object.addComponent<GameController>();
            gc->itemDatabase = database;
            gc->Inventories = {&bag->object()};
            gc->PlayerObj = player;
            gc->obj = switcher;
            gc->Axe_Fill = &w.createObject("Axe_Fill", &canvas).addComponent<dw::Image>();
            gc->PickAxe_Fill = &w.createObject("PickAxe_Fill", &canvas).addComponent<dw::Image>();
            gc->Wood_Animated = &hidden("Wood_Animated", &canvas);
            gc->Cocnut_Animated = &hidden("Cocnut_Animated", &canvas);
            gc->Stone_Animated = &hidden("Stone_Animated", &canvas);
            gc->TaskDoneDlg = &hidden("TaskDoneDlg", &canvas);
            gc->ItemCraftNotificationdlg = &hidden("Notification", &canvas);
            gc->NotifcationTitleText = &w.createObject("Title", &canvas).addComponent<dw::Text>();
            gc->NotifcationText = &w.createObject("Text", &canvas).addComponent<dw::Text>();
        }
        bag->object().setActive(true);
        w.step();
        draw(weapon_id::kAxe);
    }

    dw::World& world() { return *m_world; }

    dw::SceneObject& hidden(const char* name, dw::SceneObject* parent) {
        dw::SceneObject& object = world().createObject(name, parent);
        object.setActive(false);
        return object;
    }

    // A harvest target of a layout kind ("tree", "palm", "rock") within reach in front of the
    // player.
    dw::SceneObject& place(std::string_view kind, const char* name = nullptr) {
        dw::World::ConstructionScope scope(world());
        const std::string objectName = name ? name : std::string(kind);
        dw::SceneObject& object = world().createObject(objectName);
        object.setPosition({0.0f, 1.6f, 1.2f});
        object.addComponent<dw::fps::HitVolume>().radius = 0.5f;
        EXPECT_TRUE(world::attachHarvesting(object, kind)) << kind;
        return object;
    }

    // Selects a weapon and waits until it is in hand.
    void draw(int weaponId) {
        switcher->select(weaponId);
        run(switcher->switchTime + 0.05f);
        ASSERT_EQ(switcher->activeWeaponId(), weaponId);
    }

    // One hit on target by the weapon of that number, through the kit's hit report.
    void hit(dw::SceneObject& target, int weaponId = weapon_id::kAxe) {
        const dw::fps::Weapon* weapon = switcher->weapon(weaponId);
        ASSERT_TRUE(weapon);
        attack->reportHit(target, target.position(), *weapon);
    }
    void hits(dw::SceneObject& target, int count, int weaponId = weapon_id::kAxe) {
        for (int i = 0; i < count; ++i) hit(target, weaponId);
    }

    // Runs whole frames for at least this much game time.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds / dw::World::kHeadlessFrameTime + 0.5f);
        for (int i = 0; i < frames; ++i) world().step();
    }

    // How many of the named item the bag holds over all its stacks.
    std::int32_t carried(std::string_view name) const {
        std::int32_t total = 0;
        for (dw::SceneObject* slot : bag->slots()) {
            ItemOnObject* holder = Inventory::itemIn(*slot);
            if (holder && holder->item && holder->item->itemName == name) total += holder->item->itemValue;
        }
        return total;
    }

    // Puts a stack of the named item into an empty slot, bypassing the add rules.
    void put(std::size_t slotIndex, std::string_view name, std::int32_t count) {
        auto stack = bag->itemDatabase->getItemByName(name);
        ASSERT_TRUE(stack) << name;
        stack->itemValue = count;
        dw::SceneObject& itemObject = world().instantiate(bag->itemTemplate, bag->slots().at(slotIndex));
        itemObject.getComponent<ItemOnObject>()->item = stack;
        bag->updateItemList();
    }

    static std::int32_t stored(std::string_view base) { return SlotKeys::getInt(base); }

    Inventory* bag = nullptr;
    dw::SceneObject* player = nullptr;
    dw::fps::Walker* walker = nullptr;
    dw::fps::PlayerAttack* attack = nullptr;
    dw::fps::WeaponSwitcher* switcher = nullptr;
    GameController* gc = nullptr;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::World> m_world;
    std::filesystem::path m_dataDir;
};
