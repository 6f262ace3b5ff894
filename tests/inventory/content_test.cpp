// The shipped data assets: what the game's rules need of them.
#include "inventory/blueprint_database.h"
#include "inventory/input_manager.h"
#include "inventory/item_attribute_list.h"
#include "inventory/item_database_list.h"
#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Loads the item database afresh for each test and checks it against the ids, names, paths and
// amounts that the game relies on. Every test reads through db, either by id or with byName, and
// the last one also loads the blueprint, key, storage and attribute assets. A failed load in SetUp
// is fatal, so the test body does not run with a null db.
class Content : public ::testing::Test {
protected:
    void SetUp() override {
        db = resources.load<ItemDataBaseList>("ItemDatabase");
        ASSERT_TRUE(db);
    }
    // Returns the first exact match, or null when there is none, so callers assert on the result
    // before using it.
    std::shared_ptr<Item> byName(std::string_view name) const {
        for (const auto& item : db->itemList) {
            if (item->itemName == name) return item;
        }
        return nullptr;
    }
    dw::Resources resources;
    std::shared_ptr<ItemDataBaseList> db;
};

TEST_F(Content, ItemsTheCodeNamesExistWithTheirIds) {
    const std::vector<std::pair<int, const char*>> ids = {
        {36, "Apple"}, {37, "Coconut"}, {38, "Fiber"}, {39, "Leather"}, {40, "Metal"},
        {41, "Rawhide"}, {42, "Rope"}, {43, "Stone"}, {44, "Thickclothes"}, {45, "Wood"},
        {46, "Meat"}, {47, "WoodBoard"}, {48, "CookedMeat"}};
    for (const auto& [id, name] : ids) {
        auto item = db->getItemByID(id);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->itemName, name);
    }
    // insert reports false in second for an id already present. Lookups go by id alone, so two
    // items sharing one could not be told apart.
    std::set<int> seen;
    for (const auto& item : db->itemList) {
        EXPECT_TRUE(seen.insert(item->itemID).second) << "duplicate id " << item->itemID;
    }
    // These two are required by name only; no id is fixed for them.
    for (const char* name : {"Screw", "Bread"}) {
        ASSERT_TRUE(byName(name)) << name;
    }
}

TEST_F(Content, ResourceIconsAreSpriteFiles) {
    for (const char* name : {"Apple", "Coconut", "Fiber", "Leather", "Metal", "Rawhide", "Rope", "Stone",
                             "Thickclothes", "Wood", "Meat", "WoodBoard", "CookedMeat", "Screw", "Bread"}) {
        auto item = byName(name);
        ASSERT_TRUE(item) << name;
        // For the named items the path must be exactly "Items/" plus the name, such as
        // "Items/Apple". The loop over the whole database below only asks that the file exists.
        EXPECT_EQ(item->itemIcon.resourcePath, std::string("Items/") + name);
        EXPECT_TRUE(resources.filePath(item->itemIcon.resourcePath)) << name;
        EXPECT_FALSE(item->itemModel.empty()) << name;
    }
    for (const auto& item : db->itemList) {
        EXPECT_TRUE(resources.filePath(item->itemIcon.resourcePath)) << item->itemName;
    }
}

TEST_F(Content, EveryEquipmentCategoryAndBackpackSizeIsPresent) {
    for (ItemType type : {ItemType::Weapon, ItemType::Head, ItemType::Shoe, ItemType::Chest, ItemType::Trouser,
                          ItemType::Earrings, ItemType::Necklace, ItemType::Ring, ItemType::Hands}) {
        EXPECT_TRUE(std::any_of(db->itemList.begin(), db->itemList.end(),
                                [&](const auto& item) { return item->itemType == type; }))
            << itemTypeName(type);
    }
    // A multiset keeps repeats, so a second backpack with 6 slots would fail the comparison just
    // as a missing size would.
    std::multiset<int> sizes;
    for (const auto& item : db->itemList) {
        if (item->itemType != ItemType::Backpack) continue;
        for (const auto& attribute : *item->itemAttributes) {
            if (attribute.attributeName == "Slots") sizes.insert(attribute.attributeValue);
        }
    }
    EXPECT_EQ(sizes, (std::multiset<int>{3, 6, 12, 16, 24}));
    int consumablesWithAttributes = 0;
    for (const auto& item : db->itemList) {
        // The condition adds 1 or 0, counting consumables that have at least one attribute.
        consumablesWithAttributes += item->itemType == ItemType::Consumable && !item->itemAttributes->empty();
    }
    EXPECT_GE(consumablesWithAttributes, 3);
}

// An amount above maxStack turns into a one-unit stack, so every limit must cover the largest
// amount any producer hands over in one call.
TEST_F(Content, StackLimitsCoverEveryAmountAddedAtOnce) {
    struct Producer {
        const char* what;
        int id;
        long amount;
    };
    // Each row is the amount handed over in one call. The coconut tree gives 4, so item 37 needs a
    // maxStack of at least 4.
    const std::vector<Producer> producers = {
        {"coconut tree hit", 37, 4}, {"tree hit", 45, 2}, {"rock hit", 43, 2}, {"large animal", 46, 2},
        {"animal hide", 41, 1}, {"tanning rack", 39, 1}, {"campfire", 48, 1}, {"daily spin apple", 36, 1},
        {"daily spin metal", 40, 1}, {"start apple", 36, 1}};
    for (const auto& p : producers) {
        // The lookup is dereferenced unchecked; the ids used here are all among those the first
        // test requires to exist.
        EXPECT_LE(p.amount, db->getItemByID(p.id)->maxStack) << p.what;
    }
    // Bulk crafting adds the whole chosen quantity: at most what a full 25-slot bag of the
    // ingredients affords (and never more than the chooser's cap of 9999).
    const long bag = 25;
    // The most units of one item a bag can hold: with a maxStack of 100 it would be 25 * 100 =
    // 2500.
    auto most = [&](int id) { return bag * db->getItemByID(id)->maxStack; };
    struct Bulk {
        const char* recipe;
        int result;
        long quantity;
    };
    // Each divisor is the units one craft uses, and integer division drops the remainder: 2500
    // fibers at 3 a rope make 833. Thick clothes need two ingredients, so the scarcer one sets the
    // quantity.
    const std::vector<Bulk> bulk = {
        {"Rope", 42, std::min(most(38) / 3, 9999L)},
        {"WoodBoard", 47, std::min(most(45) / 5, 9999L)},
        {"ThickClothes", 44, std::min(most(38) / 2, most(39) / 3)}};
    for (const auto& b : bulk) {
        EXPECT_LE(b.quantity, db->getItemByID(b.result)->maxStack) << b.recipe;
    }
}

TEST_F(Content, OtherAssetsLoad) {
    auto blueprints = resources.load<BlueprintDatabase>("BlueprintDatabase");
    ASSERT_TRUE(blueprints);
    EXPECT_GE(blueprints->blueprints.size(), 4u);
    for (const auto& blueprint : blueprints->blueprints) {
        // Every ingredient, and the final item below, must resolve in the item database, or a
        // recipe would refer to something that cannot be looked up.
        for (int id : blueprint.ingredients) EXPECT_TRUE(db->getItemByID(id)) << id;
        EXPECT_TRUE(db->getItemByID(blueprint.finalItem->itemID)) << blueprint.finalItem->itemName;
        EXPECT_GE(blueprint.amountOfFinalItem, 1);
    }
    auto keys = resources.load<InputManager>("InputManager");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->InventoryKeyCode, "I");
    EXPECT_EQ(keys->CharacterSystemKeyCode, "C");
    EXPECT_EQ(keys->CraftSystemKeyCode, "B");
    EXPECT_EQ(keys->reloadWeapon, "R");
    EXPECT_EQ(keys->throwGrenade, "G");
    // Both storage lists must load and yet hold no items.
    for (const char* list : {"InventoryStorage", "PlayerStorage"}) {
        auto saveList = resources.load<ItemDataBaseList>(list);
        ASSERT_TRUE(saveList) << list;
        EXPECT_TRUE(saveList->itemList.empty());
    }
    auto attributes = resources.load<ItemAttributeList>("ItemAttributeList");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->itemAttributeList.size(), 5u);
}
