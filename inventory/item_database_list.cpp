/*
 * Loads the item database from JSON and answers lookups in it. loadAsset passes each element to
 * itemFromAsset, which reads it member by member through the small readers; these leave a missing
 * member at its default and report a wrong one in whyNot, to which each outer level adds its
 * index. Lookups scan the list from the front and hand out copies, so a caller can set the count
 * of its stack without changing the database entry.
 */
#include "inventory/item_database_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// Compares byte by byte. The casts matter because tolower is undefined for negative char values,
// which bytes above 127 can be.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// True means "no error", not "found": a missing member leaves out as it was. On failure out is
// unchanged too.
bool readInt(const nlohmann::json& in, const char* name, std::int32_t& out, std::string& whyNot) {
    auto found = in.find(name);
    if (found == in.end()) {
        return true;
    }
    if (!found->is_number_integer()) {
        whyNot = std::string(name) + ": expected an integer";
        return false;
    }
    // Read as 64 bits first so the range can be tested before narrowing; 3000000000 is refused
    // instead of wrapping to a negative number.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        whyNot = std::string(name) + ": out of range";
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

bool readText(const nlohmann::json& in, const char* name, std::string& out, std::string& whyNot) {
    auto found = in.find(name);
    if (found == in.end()) {
        return true;
    }
    if (!found->is_string()) {
        whyNot = std::string(name) + ": expected text";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

// Accepts a type's exact name or its number. Unlike getItemByName, the name is case-sensitive:
// "weapon" is refused where "Weapon" is found.
bool readType(const nlohmann::json& in, ItemType& out, std::string& whyNot) {
    auto found = in.find("itemType");
    if (found == in.end()) {
        return true;
    }
    if (found->is_string()) {
        if (auto type = itemTypeFromName(found->get<std::string>())) {
            out = *type;
            return true;
        }
        whyNot = "itemType: no type named \"" + found->get<std::string>() + "\"";
        return false;
    }
    std::int32_t number = 0;
    if (!readInt(in, "itemType", number, whyNot)) {
        return false;
    }
    // The name table decides which numbers exist: 17 has a name and passes, while 18 and -1 give
    // an empty name and are refused.
    if (itemTypeName(static_cast<ItemType>(number)).empty()) {
        whyNot = "itemType: no type numbered " + std::to_string(number);
        return false;
    }
    out = static_cast<ItemType>(number);
    return true;
}

// Appends to the item's existing list, which must not be null. The item should be a fresh one: a
// copy made by getCopy shares its list, so the additions would show in its source as well.
bool readAttributes(const nlohmann::json& in, Item& out, std::string& whyNot) {
    auto found = in.find("itemAttributes");
    if (found == in.end()) {
        return true;
    }
    if (!found->is_array()) {
        whyNot = "itemAttributes: expected a list";
        return false;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& element = (*found)[i];
        ItemAttribute attribute;
        if (!element.is_object() || !readText(element, "attributeName", attribute.attributeName, whyNot) ||
            !readInt(element, "attributeValue", attribute.attributeValue, whyNot)) {
            // A reader that failed has already named the member, giving for example
            // "itemAttributes[2]: attributeValue: out of range"; an empty whyNot means the element
            // was not an object.
            whyNot = "itemAttributes[" + std::to_string(i) + "]: " +
                     (whyNot.empty() ? std::string("expected an object") : whyNot);
            return false;
        }
        out.itemAttributes->push_back(std::move(attribute));
    }
    return true;
}

} // namespace

std::shared_ptr<Item> ItemDataBaseList::getItemByID(std::int32_t id) const {
    // Null entries are skipped, and with duplicate ids the earliest wins. The copy's attribute
    // list is still the database's own, so it must not be edited through the copy.
    for (const auto& entry : itemList) {
        if (entry && entry->itemID == id) {
            return entry->getCopy();
        }
    }
    return nullptr;
}

std::shared_ptr<Item> ItemDataBaseList::getItemByName(std::string_view name) const {
    for (const auto& entry : itemList) {
        if (entry && equalsIgnoringCase(entry->itemName, name)) {
            return entry->getCopy();
        }
    }
    return nullptr;
}

bool itemFromAsset(const nlohmann::json& in, Item& out, std::string& whyNot) {
    if (!in.is_object()) {
        whyNot = "expected an object";
        return false;
    }
    float weight = out.itemWeight;
    if (auto found = in.find("itemWeight"); found != in.end()) {
        if (!found->is_number()) {
            whyNot = "itemWeight: expected a number";
            return false;
        }
        weight = found->get<float>();
    }
    out.itemWeight = weight;
    // The chain stops at the first bad member, with those before it already stored, so a failed
    // item is only partly filled; loadAsset discards it.
    return readText(in, "itemName", out.itemName, whyNot) && readInt(in, "itemID", out.itemID, whyNot) &&
           readText(in, "itemDesc", out.itemDesc, whyNot) &&
           readText(in, "itemIcon", out.itemIcon.resourcePath, whyNot) &&
           readText(in, "itemModel", out.itemModel.resourcePath, whyNot) &&
           readInt(in, "itemValue", out.itemValue, whyNot) && readType(in, out.itemType, whyNot) &&
           readInt(in, "maxStack", out.maxStack, whyNot) &&
           readInt(in, "indexItemInList", out.indexItemInList, whyNot) &&
           readInt(in, "rarity", out.rarity, whyNot) && readAttributes(in, out, whyNot);
}

bool loadAsset(const nlohmann::json& in, ItemDataBaseList& out, std::string& whyNot) {
    if (!in.is_object() || !in.contains("itemList") || !in["itemList"].is_array()) {
        whyNot = "expected an object with the list \"itemList\"";
        return false;
    }
    const nlohmann::json& list = in["itemList"];
    // The old list is gone once the outer shape is accepted; a bad element later leaves only the
    // items before it.
    out.itemList.clear();
    out.itemList.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto item = std::make_shared<Item>();
        if (!itemFromAsset(list[i], *item, whyNot)) {
            whyNot = "itemList[" + std::to_string(i) + "]: " + whyNot;
            return false;
        }
        out.itemList.push_back(std::move(item));
    }
    return true;
}
