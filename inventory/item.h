#pragma once

#include "inventory/item_type.h"
#include "platform/json/codec.h"
#include "platform/json/object_reference.h"
#include "platform/json/record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A named integer that equipment adds to the player's statistics, or a backpack's "Slots".
struct ItemAttribute {
    std::string attributeName;
    std::int32_t attributeValue = 0;

    ItemAttribute() = default;
    ItemAttribute(std::string name, std::int32_t value) : attributeName(std::move(name)), attributeValue(value) {}
    friend bool operator==(const ItemAttribute&, const ItemAttribute&) = default;
};
DW_RECORD(ItemAttribute, attributeName, attributeValue)

// The attribute list of an item. A copy of an item shares its list with the source (see getCopy).
using ItemAttributes = std::shared_ptr<std::vector<ItemAttribute>>;

// One kind of item as the database describes it, or, as a copy of that entry, one stack in a
// slot whose itemValue is the unit count. Stacks are known by identity (a hotbar item and its
// mirror, and the item lookups, hold the very record), so they live behind std::shared_ptr<Item>.
class Item {
public:
    static constexpr std::int32_t kNotInList = 999;

    std::string itemName;
    std::int32_t itemID = 0;
    std::string itemDesc;
    dw::ObjectReference itemIcon;   // a sprite by resource path, "Items/Wood"
    dw::ObjectReference itemModel;  // a world model by name; may be empty
    std::int32_t itemValue = 1;
    ItemType itemType = ItemType::None;
    float itemWeight = 0.0f;
    std::int32_t maxStack = 1;
    std::int32_t indexItemInList = kNotInList;
    std::int32_t rarity = 0;
    ItemAttributes itemAttributes = std::make_shared<std::vector<ItemAttribute>>();

    // A new record with every field copied; the attribute list object is shared, not duplicated.
    std::shared_ptr<Item> getCopy() const { return std::make_shared<Item>(*this); }
};
DW_RECORD(Item, itemName, itemID, itemDesc, itemIcon, itemModel, itemValue, itemType, itemWeight, maxStack,
          indexItemInList, rarity, itemAttributes)

// Saved forms. A shared record is written as the record itself; reading makes a new one.
template <>
struct dw::json::Codec<ItemAttributes> {
    static void write(JsonWriter& out, const ItemAttributes& list) {
        if (list) {
            writeValue(out, *list);
        } else {
            out.beginArray();
            out.endArray();
        }
    }
    static bool read(JsonReader& in, ItemAttributes& list) {
        auto fresh = std::make_shared<std::vector<ItemAttribute>>();
        if (!readValue(in, *fresh)) {
            return false;
        }
        list = std::move(fresh);
        return true;
    }
};

template <>
struct dw::json::Codec<std::shared_ptr<Item>> {
    static void write(JsonWriter& out, const std::shared_ptr<Item>& item) {
        if (item) {
            writeRecord(out, *item);
        } else {
            out.writeNull();
        }
    }
    static bool read(JsonReader& in, std::shared_ptr<Item>& item) {
        auto fresh = std::make_shared<Item>();
        if (!readRecord(in, *fresh)) {
            return false;
        }
        item = std::move(fresh);
        return true;
    }
};
