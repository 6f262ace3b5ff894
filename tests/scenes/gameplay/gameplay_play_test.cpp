// Playing the island through the player's own kit: felling a tree and cooking at the campfire.
#include "gameplay_scene_fixture.h"

#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "platform/engine/scene_object.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/physics/rigid_body.h"
#include "scenes/layout/island_layout.h"
#include "world/harvest/tree_cut.h"
#include "world/stations/fire_camp_handler.h"
#include "world/stations/station_setup.h"

namespace gameplay_test {
namespace {

// Plays longer stretches at mission 6 and judges them by what ends up in the bag or on the
// terrain. Each test starts the scene, reaches the live components through the controller or the
// world, acts on them, then steps frames so that the results can arrive. Wood and raw meat are
// read through the controller's own tallies, cooked meat through the fixture's sum over the bag's
// stacks.
class GamePlayPlayTest : public GamePlaySceneTest {
protected:
    dw::SceneObject& player() { return *gc().PlayerObj; }
    // The member pointer picks the tally. Its value is copied out between the two calls, since
    // ResetAllCounter runs before the result is returned.
    std::int32_t countInBag(std::int32_t (GameController::*tally)) {
        gc().CountTotalitems();
        const std::int32_t count = gc().*tally;
        gc().ResetAllCounter();
        return count;
    }
};

TEST_F(GamePlayPlayTest, FiveAxeHitsOnATreeGiveTenWoodAndFellIt) {
    start(6, [] { persistence::SlotKeys::setString("AxeHave", "Yes"); });
    auto* tree = world.findComponent<TreeCut>();
    ASSERT_NE(tree, nullptr) << "the layout's trees are harvestable";
    EXPECT_EQ(tree->object().tag(), "Wood");
    auto* attack = player().getComponent<dw::fps::PlayerAttack>();
    ASSERT_NE(attack, nullptr);
    const dw::fps::Weapon* axe = nullptr;
    for (auto* weapon : player().getComponentsInChildren<dw::fps::Weapon>(true)) {
        if (weapon->weaponName() == "Axe") axe = weapon;
    }
    ASSERT_NE(axe, nullptr);
    // A baseline, so wood already in the bag does not matter: five hits must add ten, two a hit on
    // average.
    const std::int32_t before = countInBag(&GameController::woodcount);
    for (int hit = 0; hit < 5; ++hit) {
        // Reports the hit straight to the attack component, without aiming or swinging, and gives
        // each hit a frame of its own.
        attack->reportHit(tree->object(), tree->object().position(), *axe);
        world.step();
    }
    EXPECT_EQ(tree->hitcount, 5);
    EXPECT_EQ(countInBag(&GameController::woodcount) - before, 10);
    EXPECT_NE(tree->object().getComponent<dw::RigidBody>(), nullptr) << "the tree is felled";
    EXPECT_TRUE(shown(gc().Wood_Animated)) << "the wood picture flies up";
}

TEST_F(GamePlayPlayTest, TheCampfireCooksForThePlayerStandingByItWithWoodAndMeat) {
    start(6);
    dw::SceneObject& campfire = *gc().Campfire;
    auto* handler = campfire.getComponent<FireCampHandler>();
    ASSERT_NE(handler, nullptr);
    dw::SceneObject* buttons = world.findWithTag("PickupButton");
    ASSERT_NE(buttons, nullptr);
    ASSERT_GE(buttons->childCount(), 3u);
    dw::SceneObject& cook = *buttons->child(1);
    EXPECT_FALSE(cook.activeSelf()) << "hidden until the player is near";

    gc().additeminventory(45, 10);
    gc().additeminventory(46, 1);
    campfire.setActive(true);
    player().setPosition(campfire.position() + glm::vec3(1.0f, 0.0f, 0.0f));
    run(0.2f);
    ASSERT_TRUE(cook.activeInHierarchy()) << "the cook button shows by the fire";
    ASSERT_TRUE(cook.getComponent<dw::Button>()->click());
    world.step();
    EXPECT_GT(handler->progress(), 0.0f);
    // At 1/60 s a frame the cap is about 21.7 s, so a meal that never arrives ends in the failed
    // count below and not in an endless loop. The player is put back beside the fire before each
    // frame so that he cannot drift away from it.
    for (int frame = 0; frame < 1300 && unitsInBag("CookedMeat") == 0; ++frame) {
        player().setPosition(campfire.position() + glm::vec3(1.0f, 0.0f, 0.0f));
        world.step();
    }
    run(1.5f);
    EXPECT_EQ(unitsInBag("CookedMeat"), 1);
    EXPECT_EQ(countInBag(&GameController::woodcount), 0);
    EXPECT_EQ(countInBag(&GameController::meatcount), 0);
}

TEST_F(GamePlayPlayTest, PreyAndPredatorsLiveOnTheIslandAtTheSameSpotsEveryVisitAndWalkOnTheGround) {
    start(6);
    // Copies names and positions instead of keeping creature pointers, so the first list can still
    // be compared after the scene is loaded again.
    auto spots = [this] {
        std::vector<std::pair<std::string, glm::vec3>> found;
        for (auto* creature : world.findComponents<dw::fps::Creature>()) {
            found.emplace_back(creature->object().name(), creature->object().position());
        }
        return found;
    };
    const auto first = spots();
    int prey = 0, predators = 0;
    for (auto* creature : world.findComponents<dw::fps::Creature>()) {
        (creature->temper == dw::fps::CreatureTemper::Prey ? prey : predators) += 1;
    }
    EXPECT_GE(prey, 3);
    EXPECT_GE(predators, 2);

    start(6);
    // An exact comparison without tolerance, which also covers the names and the order in which
    // the creatures are found.
    EXPECT_EQ(spots(), first) << "a new visit finds the animals where they were placed";

    run(4.0f);
    auto layout = world.resources().load<dw::IslandLayout>("island");
    ASSERT_NE(layout, nullptr);
    for (const auto& [name, at] : spots()) {
        EXPECT_NEAR(at.y, layout->heightAt(at.x, at.z), 0.05f) << name << " stands on the terrain";
    }
}

} // namespace
} // namespace gameplay_test
