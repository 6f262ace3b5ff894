#pragma once

// A world with a terrain at its corner (0, 0, 0) and a hand-made item database for the loot
// systems. Each database row is "name model rarity maxStack"; "-" stands for no world model.

#include "inventory/item_database_list.h"
#include "inventory/storage_inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/height_field_collider.h"
#include "world/class_values.h"
#include "world/loot/random_chest_loot_system.h"
#include "world/loot/random_loot_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

class LootTest : public ::testing::Test {
protected:
    static constexpr float kTerrainSize = 100.0f;

    void SetUp() override { world::resetClassValues(); }
    void TearDown() override { world::resetClassValues(); }

    // A terrain over kTerrainSize metres whose height is slope * x (x from its corner).
    dw::SceneObject& terrain(float slope = 0.0f, int samples = 11) {
        dw::World::ConstructionScope scope(m_world);
        dw::SceneObject& object = m_world.createObject("Terrain");
        std::vector<float> heights;
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                heights.push_back(slope * kTerrainSize * static_cast<float>(column) / static_cast<float>(samples - 1));
            }
        }
        auto& field = object.addComponent<dw::HeightFieldCollider>();
        field.setHeights(samples, samples, std::move(heights));
        field.setSize(kTerrainSize, kTerrainSize);
        return object;
    }

    static std::shared_ptr<ItemDataBaseList> database(const std::vector<std::string>& rows) {
        auto list = std::make_shared<ItemDataBaseList>();
        int id = 1;
        for (const std::string& row : rows) {
            std::istringstream in(row);
            auto item = std::make_shared<Item>();
            std::string model;
            in >> item->itemName >> model >> item->rarity >> item->maxStack;
            item->itemID = id++;
            if (model != "-") item->itemModel.resourcePath = model;
            list->itemList.push_back(item);
        }
        return list;
    }

    template <class System>
    System& lootSystem(const char* name = "Loot") {
        dw::World::ConstructionScope scope(m_world);
        return m_world.createObject(name).addComponent<System>();
    }

    static dw::ObjectTemplate chestTemplate() {
        return {"Chest", [](dw::SceneObject& root) { root.addComponent<StorageInventory>(); }};
    }

    // The chests below the chest system, right after it filled them (before they start).
    std::vector<StorageInventory*> chestsOf(RandomChestLootSystem& system) {
        std::vector<StorageInventory*> chests;
        for (dw::SceneObject* child : system.object().children()) chests.push_back(child->getComponent<StorageInventory>());
        return chests;
    }

    dw::World m_world{7};
};
