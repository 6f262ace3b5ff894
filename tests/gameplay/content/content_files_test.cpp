// The story's content files, the mission table and the recipes: what the game's own files hold,
// and how a broken file is refused, naming the entry at fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "gameplay/game_controller_crafting_recipes.h"
#include "gameplay/mission_table.h"
#include "platform/engine/resources.h"

namespace {

// One edit to an otherwise good file. The value may be of any JSON type, so a case can break a
// field's type as well as its content.
struct Broken {
    const char* pointer;  // a JSON pointer into the game's own file
    nlohmann::json value;
    const char* named;    // what the refusal names
};

// Asset has to be named by the caller, since no argument reveals it. It also picks the loadAsset()
// overload, which is found through the asset's own namespace.
template <class Asset>
void expectRefusals(const nlohmann::json& good, std::initializer_list<Broken> cases) {
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy for each case keeps one fault per document, so the refusal can only be
        // about that edit.
        nlohmann::json doc = good;
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        Asset asset;
        std::string why;
        EXPECT_FALSE(loadAsset(doc, asset, why));
        // A partial match is enough, so a case may give just the path or add the start of the
        // reason.
        EXPECT_NE(why.find(c.named), std::string::npos) << why;
    }
}

class ContentFiles : public ::testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so nothing loaded is carried
    // over from one to the next.
    dw::Resources resources;
};

TEST_F(ContentFiles, TheGamesMissionsAndRecipesAgree) {
    const auto missions = resources.load<gameplay::MissionTable>("Missions");
    const auto recipes = resources.load<gameplay::RecipeBook>("Recipes");
    // Both pointers are dereferenced below, so a failed load must stop the test at this point.
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(missions->missions.size(), 26u);
    EXPECT_EQ(recipes->recipes.size(), 13u);
    EXPECT_TRUE(gameplay::missionRecipeFaults(*missions, *recipes).empty());
    ASSERT_NE(recipes->find("Campfire"), nullptr);
    EXPECT_EQ(recipes->find("Campfire")->gate, 12);
    EXPECT_EQ(recipes->find("Rope")->resultId, 42);
    EXPECT_EQ(recipes->find("campfire"), nullptr) << "names match exactly";
}

TEST_F(ContentFiles, AMissionPastItsButtonsIsAFaultNamingMissionAndRecipe) {
    // Copies the loaded table, so the edits below change only this test's own one.
    auto missions = std::make_shared<gameplay::MissionTable>(*resources.load<gameplay::MissionTable>("Missions"));
    const auto recipes = resources.load<gameplay::RecipeBook>("Recipes");
    missions->missions[12].craftButtons = 4;  // the campfire is the fifth button
    missions->missions[5].needs.push_back("Hammer");
    const std::vector<std::string> faults = gameplay::missionRecipeFaults(*missions, *recipes);
    // Faults come in mission order: mission 5 is reported before mission 12, although it was
    // edited second.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "Missions: mission 5 needs \"Hammer\", which Recipes does not hold");
    EXPECT_EQ(faults[1], "Missions: mission 12 needs \"Campfire\" (recipe button 5) but opens only 4");
}

TEST_F(ContentFiles, ABrokenMissionTableIsRefusedNamingTheEntry) {
    // Takes the raw JSON rather than the loaded table, because the edits have to be made before
    // loadAsset() reads it.
    const nlohmann::json* good = resources.json("Missions");
    ASSERT_NE(good, nullptr);
    // The pointer uses slashes while the refusal uses brackets: /missions/3/mission becomes
    // missions[3].mission. That first case sets the number to 4 at position 3, and each mission
    // must carry its own position. The "needs" case gives a bare string where an array is
    // required.
    expectRefusals<gameplay::MissionTable>(*good, {
        {"/missions/3/mission", 4, "missions[3].mission: is 4, expected 3"},
        {"/missions/7/button", "", "missions[7]: a story mission needs"},
        {"/missions/9/craftButtons", "three", "missions[9].craftButtons"},
        {"/missions/13/goal/count", "hunt", "missions[13].goal.count"},
        {"/missions/15/goal/target", 0, "missions[15].goal: a counted goal"},
        {"/missions/11/goal/key", "", "missions[11].goal.key"},
        {"/missions/5/needs", "Axe", "missions[5].needs: expected an array"},
    });
    nlohmann::json shorter = *good;
    // Removing the last entry leaves 0 to 24 still numbered by position, so the count is the only
    // thing wrong and the whole message can be compared.
    shorter["missions"].erase(25);
    gameplay::MissionTable table;
    std::string why;
    EXPECT_FALSE(loadAsset(shorter, table, why));
    EXPECT_EQ(why, "missions: expected 26 missions (0 to 25), found 25");
}

TEST_F(ContentFiles, ABrokenRecipeBookIsRefusedNamingTheEntry) {
    const nlohmann::json* good = resources.json("Recipes");
    ASSERT_NE(good, nullptr);
    // Calling recipe 1 "Axe" makes a second recipe of that name, and the refusal points at the
    // entry that was edited. An ingredient amount of 0 is refused too.
    expectRefusals<gameplay::RecipeBook>(*good, {
        {"/recipes/2/index", 3, "recipes[2].index: is 3, expected 2"},
        {"/recipes/4/kind", "house", "recipes[4].kind"},
        {"/recipes/5/ingredients/1/amount", 0, "recipes[5].ingredients[1].amount"},
        {"/recipes/6/result", "rope", "recipes[6].result"},
        {"/recipes/8/shown", nlohmann::json::array({"Wood"}), "recipes[8].shown"},
        {"/recipes/1/name", "Axe", "recipes[1].name: \"Axe\" is listed twice"},
        {"/recipes/3/key", "", "recipes[3].key"},
    });
}

} // namespace
