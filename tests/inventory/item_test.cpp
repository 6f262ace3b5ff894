/*
 * Checks item records without a scene: the values a fresh record starts with, what a copy shares
 * with its source, the fixed numbers and names of item types, lookup in a list, and reading from
 * JSON. The lookup tests fill itemList by hand, so the order of the push_back calls decides which
 * entry is expected. The asset tests hand parsed JSON to the loaders, which return false and put
 * the cause in a string when they refuse it.
 */
#include "inventory/item.h"
#include "inventory/item_database_list.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

TEST(Item, EmptyItemDefaults) {
    const Item item;
    EXPECT_EQ(item.indexItemInList, 999);
    EXPECT_EQ(item.maxStack, 1);
    EXPECT_EQ(item.itemValue, 1);
    EXPECT_EQ(item.itemType, ItemType::None);
    ASSERT_TRUE(item.itemAttributes);
    EXPECT_TRUE(item.itemAttributes->empty());
}

TEST(Item, CopyHasOwnCountButSharesAttributeList) {
    ItemDataBaseList db;
    auto entry = std::make_shared<Item>();
    entry->itemID = 45;
    entry->itemName = "Wood";
    entry->maxStack = 50;
    db.itemList.push_back(entry);

    auto copy = db.getItemByID(45);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), entry.get());
    // The count belongs to each record, so 40 here leaves the entry at its default of 1. The
    // attribute list is held through a pointer both records share, so "Health" added through the
    // copy shows up in the entry as well.
    copy->itemValue = 40;
    EXPECT_EQ(entry->itemValue, 1);
    copy->itemAttributes->emplace_back("Health", 3);
    EXPECT_EQ(entry->itemAttributes->size(), 1u);
}

TEST(Item, TypeNamesAndValuesAreFixed) {
    struct Case {
        ItemType type;
        int value;
        const char* name;
    };
    for (const Case& c : {Case{ItemType::None, 0, "None"}, Case{ItemType::Consumable, 2, "Consumable"},
                          Case{ItemType::Hands, 11, "Hands"}, Case{ItemType::Backpack, 13, "Backpack"},
                          Case{ItemType::Kit_Ammo, 17, "Kit_Ammo"}}) {
        EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
        EXPECT_EQ(itemTypeName(c.type), c.name);
        EXPECT_EQ(itemTypeFromName(c.name), c.type);
    }
    // A number with no type gives empty text, and a name in the wrong case gives no type: type
    // names match by exact case, unlike the item names looked up below.
    EXPECT_EQ(itemTypeName(static_cast<ItemType>(18)), "");
    EXPECT_FALSE(itemTypeFromName("consumable"));
}

class ItemLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // ID 45 occurs twice, and "Wood" and "WOOD" differ only in case, so itemDesc is what tells
        // which entry a lookup returned.
        for (auto [id, name, desc] : {std::tuple{45, "Wood", "first"}, std::tuple{43, "Stone", "stone"},
                                      std::tuple{45, "Timber", "second"}, std::tuple{7, "WOOD", "upper"}}) {
            auto item = std::make_shared<Item>();
            item->itemID = id;
            item->itemName = name;
            item->itemDesc = desc;
            db.itemList.push_back(item);
        }
    }
    ItemDataBaseList db;
};

TEST_F(ItemLookup, FirstMatchWinsForIdAndName) {
    EXPECT_EQ(db.getItemByID(45)->itemDesc, "first");
    EXPECT_EQ(db.getItemByName("wood")->itemDesc, "first");
    EXPECT_EQ(db.getItemByName("STONE")->itemName, "Stone");
    EXPECT_EQ(db.getItemByID(46), nullptr);
    // A prefix is no match: the whole name has to agree, ignoring case.
    EXPECT_EQ(db.getItemByName("Woo"), nullptr);
}

TEST(ItemAsset, ReadsNamedTypesAndRefusesBadMembers) {
    Item item;
    std::string why;
    ASSERT_TRUE(itemFromAsset(nlohmann::json::parse(R"({"itemName":"Pack","itemID":70,"itemType":"Backpack",
        "itemIcon":"Items/Pack","maxStack":1,"itemWeight":1.5,
        "itemAttributes":[{"attributeName":"Slots","attributeValue":6}]})"),
                              item, why))
        << why;
    EXPECT_EQ(item.itemType, ItemType::Backpack);
    EXPECT_EQ(item.itemIcon.resourcePath, "Items/Pack");
    EXPECT_FLOAT_EQ(item.itemWeight, 1.5f);
    ASSERT_EQ(item.itemAttributes->size(), 1u);
    EXPECT_EQ(item.itemAttributes->front(), ItemAttribute("Slots", 6));

    struct Bad {
        const char* json;
        const char* reason;
    };
    // Each row has one bad member, and the reason must name it. Values are not converted to fit:
    // the text "45" is no ID, and 1.5 is not cut to 1.
    for (const Bad& bad : {Bad{R"({"itemType":"Sword"})", "itemType"}, Bad{R"({"itemID":"45"})", "itemID"},
                           Bad{R"({"itemType":40})", "itemType"}, Bad{R"({"itemAttributes":[3]})", "itemAttributes[0]"},
                           Bad{R"({"maxStack":1.5})", "maxStack"}}) {
        Item out;
        std::string whyNot;
        EXPECT_FALSE(itemFromAsset(nlohmann::json::parse(bad.json), out, whyNot)) << bad.json;
        EXPECT_NE(whyNot.find(bad.reason), std::string::npos) << whyNot;
    }
    ItemDataBaseList list;
    std::string whyNot;
    // One bad entry fails the load even though the entry before it is good; the index in the
    // reason counts from zero.
    EXPECT_FALSE(loadAsset(nlohmann::json::parse(R"({"itemList":[{"itemID":1},{"itemType":"x"}]})"), list, whyNot));
    EXPECT_NE(whyNot.find("itemList[1]"), std::string::npos) << whyNot;
}
