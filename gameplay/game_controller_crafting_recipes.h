#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class GameController;

// The recipes of the crafting panel and the resource counters they are paid from.
namespace gameplay {

enum class RecipeKind {
    Tool,       // one while owned; the owned key holds "Yes"
    Bulk,       // any quantity into the bag, ingredients per unit
    Structure,  // once per slot; the one-time key holds "Done"
    Clothes,    // twice per slot: "Clothes1", then "Clothes"
    Boat,       // once per slot, at any mission
};

struct Ingredient {
    std::string_view itemName;
    std::int32_t amount = 0;
};

struct Recipe {
    std::string_view name;   // the value of CraftItemName
    std::size_t index = 0;   // the detail view under CraftItemDetail, and the recipe button
    RecipeKind kind = RecipeKind::Tool;
    std::int32_t gate = 0;   // smallest mission at which it may be crafted
    std::array<Ingredient, 4> ingredients{};  // in removal order; empty names past the end
    std::string_view key;    // owned or one-time key (slot key)
    std::int32_t resultId = 0;  // bulk recipes: the item added to the bag
    bool completesTask = false; // requests the task completion after crafting
    // The item names whose counters the four availability texts show; empty shows "".
    std::array<std::string_view, 4> shown{};
};

// Every recipe, in index order.
const std::array<Recipe, 13>& recipes();

// The recipe of that exact name, or nullptr.
const Recipe* findRecipe(std::string_view name);

// The recipes in the order of the panel's buttons: by gate, the ungated Boat last. A mission opens
// the first n buttons, so this order is what lets every mission reach its own recipe.
std::vector<const Recipe*> craftButtonOrder();

// The tally counter of an item name (exact, case-sensitive), or nullptr for a name not tallied.
std::int32_t* counterFor(GameController& controller, std::string_view itemName);

} // namespace gameplay
