/*
 * Turns the JSON recipe asset into Blueprint records, checking each entry before it joins the
 * list. Reading stops at the first bad entry, and whyNot gathers its path on the way out: a helper
 * names the field and loadAsset puts the entry's index in front.
 */
#include "inventory/blueprint_database.h"

#include "inventory/item_database_list.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

bool readIds(const nlohmann::json& in, const char* name, std::vector<std::int32_t>& out, std::string& whyNot) {
    auto found = in.find(name);
    if (found == in.end() || !found->is_array()) {
        whyNot = std::string(name) + ": expected a list of integers";
        return false;
    }
    // The range is tested at 64 bits before the cast, so 2147483648 is refused instead of being
    // narrowed. A value written as 3.0 is a float in JSON and is refused too.
    for (const auto& element : *found) {
        if (!element.is_number_integer() || element.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max() ||
            element.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min()) {
            whyNot = std::string(name) + ": expected a list of integers";
            return false;
        }
        out.push_back(static_cast<std::int32_t>(element.get<std::int64_t>()));
    }
    return true;
}

bool readBlueprint(const nlohmann::json& in, Blueprint& out, std::string& whyNot) {
    if (!in.is_object()) {
        whyNot = "expected an object";
        return false;
    }
    if (!readIds(in, "ingredients", out.ingredients, whyNot) || !readIds(in, "amount", out.amount, whyNot)) {
        return false;
    }
    // amount[k] belongs to ingredients[k], so a difference in length would leave an entry without
    // its partner.
    if (out.ingredients.size() != out.amount.size()) {
        whyNot = "ingredients and amount differ in length";
        return false;
    }
    auto item = in.find("finalItem");
    // The item is read into the record that Blueprint creates by default, so finalItem can be
    // dereferenced here.
    if (item == in.end() || !itemFromAsset(*item, *out.finalItem, whyNot)) {
        whyNot = "finalItem: " + (whyNot.empty() ? std::string("missing") : whyNot);
        return false;
    }
    // This count and the crafting time are optional; when absent they keep the default of 0.
    if (auto count = in.find("amountOfFinalItem"); count != in.end()) {
        if (!count->is_number_integer()) {
            whyNot = "amountOfFinalItem: expected an integer";
            return false;
        }
        out.amountOfFinalItem = count->get<std::int32_t>();
    }
    if (auto time = in.find("timeToCraft"); time != in.end()) {
        if (!time->is_number()) {
            whyNot = "timeToCraft: expected a number";
            return false;
        }
        out.timeToCraft = time->get<float>();
    }
    return true;
}

} // namespace

bool loadAsset(const nlohmann::json& in, BlueprintDatabase& out, std::string& whyNot) {
    // The key is tested first because operator[] on a const object requires it to exist.
    if (!in.is_object() || !in.contains("blueprints") || !in["blueprints"].is_array()) {
        whyNot = "expected an object with the list \"blueprints\"";
        return false;
    }
    // The old recipes go before reading starts, so after a failure out holds just the entries that
    // came before the bad one.
    out.blueprints.clear();
    const nlohmann::json& list = in["blueprints"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Blueprint blueprint;
        if (!readBlueprint(list[i], blueprint, whyNot)) {
            whyNot = "blueprints[" + std::to_string(i) + "]: " + whyNot;
            return false;
        }
        out.blueprints.push_back(std::move(blueprint));
    }
    return true;
}
