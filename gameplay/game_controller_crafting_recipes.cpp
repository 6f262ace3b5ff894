#include "gameplay/game_controller_crafting_recipes.h"

#include "gameplay/game_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace gameplay {

namespace {

using K = RecipeKind;

// Gates, amounts and keys are the design's; "Tanningrack" and "Storagebox" are spelt as stored.
constexpr std::array<Recipe, 13> kRecipes = {{
    {"Axe", 0, K::Tool, 5, {{{"Wood", 5}, {"Stone", 3}, {"Fiber", 2}}}, "AxeHave", 0, false,
     {"Wood", "Stone", "Fiber", ""}},
    {"PickAxe", 1, K::Tool, 6, {{{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}}, "PickAxeHave", 0, false,
     {"Wood", "Stone", "Fiber", ""}},
    {"Knife", 2, K::Tool, 13, {{{"Wood", 2}, {"Metal", 2}, {"Fiber", 2}}}, "KnifeHave", 0, false,
     {"Wood", "Metal", "Fiber", ""}},
    {"StorageBox", 3, K::Structure, 11, {{{"Wood", 10}, {"Rope", 5}, {"Fiber", 5}}}, "Storagebox", 0, true,
     {"Wood", "Rope", "Fiber", ""}},
    {"Shelter", 4, K::Structure, 14, {{{"Wood", 10}, {"Rope", 10}, {"Fiber", 10}, {"Rawhide", 4}}}, "Shelter", 0,
     true, {"Wood", "Rawhide", "Fiber", "Rope"}},
    {"Campfire", 5, K::Structure, 12, {{{"Wood", 10}, {"Rope", 3}, {"Metal", 5}, {"Stone", 10}}}, "Campfire", 0,
     true, {"Wood", "Metal", "Stone", "Rope"}},
    {"Rope", 6, K::Bulk, 9, {{{"Fiber", 3}}}, "", 42, false, {"Fiber", "", "", ""}},
    {"WoodBoard", 7, K::Bulk, 27, {{{"Wood", 5}}}, "", 47, false, {"Wood", "", "", ""}},
    {"Bow", 8, K::Tool, 17, {{{"Wood", 10}, {"Rope", 5}, {"Metal", 5}}}, "BowHave", 0, false,
     {"Wood", "Metal", "Rope", ""}},
    {"TanningRack", 9, K::Structure, 18, {{{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}}, "Tanningrack", 0, false,
     {"Wood", "Stone", "Fiber", ""}},
    {"ThickClothes", 10, K::Bulk, 21, {{{"Leather", 3}, {"Fiber", 2}}}, "", 44, false, {"Fiber", "Leather", "", ""}},
    {"Clothes", 11, K::Clothes, 22, {{{"Leather", 10}, {"Fiber", 20}, {"Thickclothes", 20}}}, "Clothes", 0, true,
     {"Fiber", "Thickclothes", "Leather", ""}},
    {"Boat", 12, K::Boat, 0, {{{"WoodBoard", 200}, {"Rope", 100}, {"Thickclothes", 30}, {"Screw", 100}}}, "Boat", 0,
     false, {"WoodBoard", "Rope", "Screw", "Thickclothes"}},
}};

using Counter = std::int32_t GameController::*;
constexpr std::array<std::pair<std::string_view, Counter>, 12> kCounters = {{
    {"Bread", &GameController::BreadCount},
    {"Wood", &GameController::woodcount},
    {"Stone", &GameController::stonecount},
    {"Rope", &GameController::ropecount},
    {"Rawhide", &GameController::rawhidecount},
    {"Metal", &GameController::metalcount},
    {"Fiber", &GameController::fibercount},
    {"Leather", &GameController::leathercount},
    {"Thickclothes", &GameController::thickclothecount},
    {"WoodBoard", &GameController::woodboardcount},
    {"Screw", &GameController::screwcount},
    {"Meat", &GameController::meatcount},
}};

} // namespace

const std::array<Recipe, 13>& recipes() { return kRecipes; }

std::vector<const Recipe*> craftButtonOrder() {
    std::vector<const Recipe*> order;
    for (const Recipe& recipe : kRecipes) order.push_back(&recipe);
    auto rank = [](const Recipe* r) { return r->gate > 0 ? r->gate : std::numeric_limits<std::int32_t>::max(); };
    std::stable_sort(order.begin(), order.end(), [&](const Recipe* a, const Recipe* b) { return rank(a) < rank(b); });
    return order;
}

const Recipe* findRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name) {
            return &recipe;
        }
    }
    return nullptr;
}

std::int32_t* counterFor(GameController& controller, std::string_view itemName) {
    for (const auto& [name, counter] : kCounters) {
        if (name == itemName) {
            return &(controller.*counter);
        }
    }
    return nullptr;
}

} // namespace gameplay
