#pragma once

#include "inventory/item.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A list of items as a data asset: the item database "ItemDatabase", one entry per kind. (The
// assets "InventoryStorage" and "PlayerStorage" have the same form; saving no longer goes
// through them, see saved_values.h.)
class ItemDataBaseList {
public:
    std::vector<std::shared_ptr<Item>> itemList;

    // A copy (getCopy) of the first entry with this id, or nullptr when there is none.
    std::shared_ptr<Item> getItemByID(std::int32_t id) const;
    // A copy of the first entry whose name matches without regard to case, or nullptr.
    std::shared_ptr<Item> getItemByName(std::string_view name) const;
};

// Content form: {"itemList": [ {item}, ... ]}; see itemFromAsset for one item.
bool loadAsset(const nlohmann::json& in, ItemDataBaseList& out, std::string& whyNot);

// One item of a content file: the members of Item by name, each optional (a missing one keeps
// the empty item's value). "itemType" is the type's name ("Consumable") or its number;
// "itemIcon" and "itemModel" are resource paths as text; "itemAttributes" is a list of
// {"attributeName", "attributeValue"}. False, with the member named in whyNot, when a member has
// the wrong kind of value.
bool itemFromAsset(const nlohmann::json& in, Item& out, std::string& whyNot);
