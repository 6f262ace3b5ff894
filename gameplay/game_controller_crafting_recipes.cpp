/*
 * Turns the recipe JSON into a RecipeBook and links item names to the tally counters of
 * GameController. loadAsset reads and checks the entries one by one into a local book and hands it
 * over only if the whole read succeeded. recipeBook gets the loaded book from the world's
 * resources, or an empty one on failure, and callers then look recipes up by name or take them in
 * button order. counterFor stands apart from the book: it resolves the item names a recipe
 * mentions to members of a given controller.
 */
#include "gameplay/game_controller_crafting_recipes.h"

#include <spdlog/fmt/fmt.h>

#include "gameplay/content_reader.h"
#include "gameplay/game_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace gameplay {

namespace {

// The position of a word here is cast to RecipeKind, so the order must match the enum: "bulk" is
// at 1, as RecipeKind::Bulk is.
const std::vector<std::string_view> kKinds = {"tool", "bulk", "structure", "clothes", "boat"};
constexpr std::int32_t kLatestGate = 100;

Recipe readRecipe(const ContentNode& node) {
    Recipe recipe;
    recipe.name = node.at("name").text();
    recipe.index = static_cast<std::size_t>(node.at("index").whole(0, 1000));
    recipe.kind = static_cast<RecipeKind>(node.at("kind").choice(kKinds));
    recipe.gate = node.at("gate").whole(0, kLatestGate);
    for (const ContentNode& part : node.at("ingredients").elements()) {
        recipe.ingredients.push_back({part.at("item").text(), part.at("amount").whole(1, 100000)});
    }
    if (recipe.ingredients.empty()) node.at("ingredients").refuse("a recipe costs something");
    if (node.has("key")) recipe.key = node.at("key").text();
    // Bulk recipes may omit the key but must name a result item; the other kinds need a key, and
    // their resultId stays 0.
    if (recipe.kind != RecipeKind::Bulk && recipe.key.empty()) node.refuse("a " + std::string(kKinds[static_cast<std::size_t>(recipe.kind)]) + " recipe names its slot key");
    if (recipe.kind == RecipeKind::Bulk) recipe.resultId = node.at("result").whole(1, 100000);
    const std::vector<ContentNode> shown = node.at("shown").elements();
    // The loop below runs to shown.size() but writes into a fixed array of four, so the count has
    // to be settled first.
    if (shown.size() != recipe.shown.size()) node.at("shown").refuse("expected the 4 item names of the availability texts");
    for (std::size_t i = 0; i < shown.size(); ++i) recipe.shown[i] = shown[i].text(true);
    return recipe;
}

} // namespace

// The pointer refers into the recipes vector, so adding or removing recipes can invalidate it.
const Recipe* RecipeBook::find(std::string_view name) const {
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

std::vector<const Recipe*> RecipeBook::buttonOrder() const {
    std::vector<const Recipe*> order;
    for (const Recipe& recipe : recipes) order.push_back(&recipe);
    // Gate 0 ranks as the largest number and so sorts last: gates 7, 0, 5 come out as 5, 7, 0. The
    // stable sort keeps recipes of equal gate in index order.
    auto rank = [](const Recipe* r) { return r->gate > 0 ? r->gate : std::numeric_limits<std::int32_t>::max(); };
    std::stable_sort(order.begin(), order.end(), [&](const Recipe* a, const Recipe* b) { return rank(a) < rank(b); });
    return order;
}

bool loadAsset(const nlohmann::json& in, RecipeBook& out, std::string& whyNot) {
    RecipeBook book;
    const bool ok = readContent(in, whyNot, [&](const ContentNode& top) {
        const std::vector<ContentNode> entries = top.at("recipes").elements();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Recipe recipe = readRecipe(entries[i]);
            // Position and index must agree: an entry at position 3 with index 4 is refused as "is
            // 4, expected 3".
            if (recipe.index != i) {
                entries[i].at("index").refuse(fmt::format("is {}, expected {} (recipes are listed by index)", recipe.index, i));
            }
            // find returns the first match, so a second recipe of the same name could never be
            // reached.
            if (book.find(recipe.name)) entries[i].at("name").refuse("\"" + recipe.name + "\" is listed twice");
            book.recipes.push_back(std::move(recipe));
        }
    });
    // On failure the caller's book is left as it was.
    if (ok) out = std::move(book);
    return ok;
}

const RecipeBook& recipeBook(dw::World& world) {
    if (std::shared_ptr<RecipeBook> book = world.resources().load<RecipeBook>("Recipes")) return *book;
    // Static, so that the returned reference outlives the call. Every find on it gives nullptr.
    static const RecipeBook kEmpty;
    dw::log::error("crafting: assets/Recipes.json could not be read; nothing can be crafted");
    return kEmpty;
}

namespace {

using Counter = std::int32_t GameController::*;
// The array size must equal the number of rows: a spare row would hold an empty name and a null
// member pointer, which counterFor would dereference for an empty item name. Spelling counts, so
// "ThickClothes" does not match "Thickclothes".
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

// Points at the live member of the given controller: writing through it changes the tally, and it
// must not outlast the controller.
std::int32_t* counterFor(GameController& controller, std::string_view itemName) {
    for (const auto& [name, counter] : kCounters) {
        if (name == itemName) return &(controller.*counter);
    }
    return nullptr;
}

} // namespace gameplay
