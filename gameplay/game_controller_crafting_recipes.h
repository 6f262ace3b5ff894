#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameController;

namespace dw {
class World;
}

// The recipes of the crafting panel, the data asset "Recipes", and the resource counters they are
// paid from.
namespace gameplay {

enum class RecipeKind {
    Tool,       // one while owned; the owned key holds "Yes"
    Bulk,       // any quantity into the bag, ingredients per unit
    Structure,  // once per slot; the one-time key holds "Done"
    Clothes,    // twice per slot: "Clothes1", then "Clothes"
    Boat,       // once per slot, at any mission
};

struct Ingredient {
    std::string itemName;
    std::int32_t amount = 0;
};

struct Recipe {
    std::string name;        // the value of CraftItemName
    std::size_t index = 0;   // the detail view under CraftItemDetail
    RecipeKind kind = RecipeKind::Tool;
    std::int32_t gate = 0;   // smallest mission at which it may be crafted; 0: any mission
    std::vector<Ingredient> ingredients;  // in removal order
    std::string key;         // owned or one-time key (slot key)
    std::int32_t resultId = 0;  // bulk recipes: the item added to the bag
    // The item names whose counters the four availability texts show; empty shows "".
    std::array<std::string, 4> shown{};
};

struct RecipeBook {
    std::vector<Recipe> recipes;  // in index order

    // The recipe of that exact name, or nullptr.
    const Recipe* find(std::string_view name) const;
    // The recipes in the order of the panel's buttons: by gate, the ungated Boat last. A mission
    // opens the first n buttons, so this order is what lets every mission reach its own recipe.
    std::vector<const Recipe*> buttonOrder() const;
};

bool loadAsset(const nlohmann::json& in, RecipeBook& out, std::string& whyNot);

// The world's recipes from "Recipes"; an empty book, with one error line, when the file cannot be
// read (nothing can then be crafted).
const RecipeBook& recipeBook(dw::World& world);

// The tally counter of an item name (exact, case-sensitive), or nullptr for a name not tallied.
std::int32_t* counterFor(GameController& controller, std::string_view itemName);

} // namespace gameplay
