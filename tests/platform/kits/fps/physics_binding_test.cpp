/*
 * Runs the walker and the player's attack against real colliders by plugging in PhysicsMotor and
 * PhysicsScanner. The setup adds a floor and a capsule to the combat fixture's player, and
 * reported hits collect in one list that the tests read by index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"
#include "platform/kits/fps/physics_motor.h"
#include "platform/kits/fps/physics_scanner.h"
#include "platform/kits/fps/walker.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"

namespace dw::fps::test {
namespace {

// The combat fixture's player on a physics floor, with a capsule whose base is at its feet.
class PhysicsBindingTest : public CombatTest {
protected:
    void SetUp() override {
        // Has to come first, because it creates the player and the attack component used below.
        CombatTest::SetUp();
        World::ConstructionScope scope(world);
        // A box 1 thick centred at -0.5 has its top at y = 0.
        box("Ground", "Untagged", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
        CharacterController& capsule = player->addComponent<CharacterController>();
        capsule.setRadius(0.4f);
        capsule.setHeight(1.8f);
        // Half the height of 1.8, which puts the capsule's base at the player's position.
        capsule.setCenter({0.0f, 0.9f, 0.0f});
        player->setPosition({0.0f, 0.05f, 0.0f});
        attack->useScanner<PhysicsScanner>();
        attack->hitReported.subscribe([this](const HitReport& r) { hits.push_back(r); });
    }
    SceneObject& box(const char* name, const char* tag, glm::vec3 at, glm::vec3 size) {
        SceneObject& obj = world.createObject(name);
        obj.setTag(tag);
        obj.setPosition(at);
        obj.addComponent<BoxCollider>().setSize(size);
        return obj;
    }
    std::vector<HitReport> hits;
};

TEST_F(PhysicsBindingTest, WalkerStopsAtAWall) {
    Walker& walker = player->addComponent<Walker>();
    walker.useMotor<PhysicsMotor>();
    walker.useInput<ManualInput>().state.vertical = 1.0f;
    box("Wall", "Untagged", {0.0f, 2.0f, 5.5f}, {10.0f, 4.0f, 1.0f});  // its face at z = 5
    run(3.0f);
    // The capsule's surface touches the wall, so its centre stops one radius short: 5 - 0.4 = 4.6.
    EXPECT_NEAR(player->position().z, 5.0f - 0.4f, 0.1f);
    EXPECT_NEAR(player->position().y, 0.0f, 0.1f);
    EXPECT_TRUE(walker.isGrounded());
}

TEST_F(PhysicsBindingTest, SwingAndShotReportTheColliderTag) {
    world.step();
    SceneObject& tree = box("Tree", "Wood", {0.0f, 1.5f, 1.6f}, {0.6f, 3.0f, 0.6f});
    draw(weapon_id::kAxe);
    ASSERT_TRUE(attack->attack());
    run(1.0f);
    ASSERT_EQ(hits.size(), 1u) << "the player's own capsule is not hit";
    EXPECT_EQ(hits[0].colliderTag, "Wood");
    EXPECT_EQ(hits[0].weaponName, "Axe");
    EXPECT_EQ(hits[0].target.get(), &tree);

    // The tree stands between the player and the rock and would stop the shot.
    world.destroyImmediate(tree);
    box("Rock", "Stone", {0.0f, 1.6f, 25.0f}, {2.0f, 2.0f, 2.0f});
    draw(weapon_id::kBow);
    ASSERT_TRUE(attack->attack());
    run(1.5f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].colliderTag, "Stone");
    EXPECT_EQ(hits[1].weaponName, "Bow");
    // The hit point lies on the near face of the rock: its centre at 25 minus half its depth of 2
    // gives 24.
    EXPECT_NEAR(hits[1].point.z, 24.0f, 0.05f);
}

} // namespace
} // namespace dw::fps::test
