#pragma once

#include "inventory/item.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A crafting recipe: ingredient ids with their counts (parallel lists), and what it makes.
struct Blueprint {
    std::vector<std::int32_t> ingredients;
    std::vector<std::int32_t> amount;
    std::shared_ptr<Item> finalItem = std::make_shared<Item>();
    std::int32_t amountOfFinalItem = 0;
    float timeToCraft = 0.0f;
};
DW_RECORD(Blueprint, ingredients, amount, finalItem, amountOfFinalItem, timeToCraft)

// The recipes, as the data asset "BlueprintDatabase".
class BlueprintDatabase {
public:
    std::vector<Blueprint> blueprints;
};

// Content form: {"blueprints": [{"ingredients": [38], "amount": [3], "finalItem": {item},
// "amountOfFinalItem": 1, "timeToCraft": 1.5}, ...]}, finalItem as for the item database.
// The two lists must be of equal length.
bool loadAsset(const nlohmann::json& in, BlueprintDatabase& out, std::string& whyNot);
