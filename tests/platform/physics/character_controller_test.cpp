/*
 * Moves a capsule character into walls, up a ramp, through the air and out of a floor, then checks
 * its place and the contacts it reports. walker() builds a capsule 2 m tall with a radius of 0.5
 * m; walk() plays one frame, first the character's own move and then the world step. Standing on
 * the ground therefore puts its centre at y = 1, and touching a wall leaves it 0.5 m from the
 * face.
 */
#include "physics_fixture.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/mesh_collider.h"

namespace {

class WalkerTest : public PhysicsTest {
protected:
    dw::SceneObject& walker(const glm::vec3& at) {
        auto& player = world.createObject("Player");
        player.setPosition(at);
        auto& capsule = player.addComponent<dw::CharacterController>();
        capsule.setRadius(0.5f);
        capsule.setHeight(2.0f);
        return player;
    }
    // One frame of walking: forward plus a fall that gravity would give.
    std::uint8_t walk(dw::SceneObject& player, const glm::vec3& stride) {
        // The fall is a fixed 0.2 m in each call, not a growing speed. It keeps the capsule
        // pressed to the floor, so that the move meets the ground and counts as grounded.
        const auto contacts = player.getComponent<dw::CharacterController>()->move(stride + glm::vec3(0, -0.2f, 0));
        world.step();
        return contacts;
    }
};

TEST_F(WalkerTest, WalksUpToAWallAndStops) {
    ground();
    box("Wall", {5.5f, 2, 0}, {1, 4, 10});  // its face at x = 5
    auto& player = walker({0, 1.1f, 0});
    std::uint8_t contacts = 0;
    // The strides add up to 12 m, far more than the gap to the wall, so the last frame is still
    // pushing. Only that frame's contacts are kept.
    for (int frame = 0; frame < 120; ++frame) contacts = walk(player, {0.1f, 0, 0});
    EXPECT_NEAR(player.position().x, 4.5f, 0.05f);
    // A one-sided bound beside the tolerance: the capsule may stop short of the wall but not sink
    // into it.
    EXPECT_LE(player.position().x, 4.5f);
    EXPECT_NEAR(player.position().y, 1.0f, 0.05f);
    EXPECT_TRUE(player.getComponent<dw::CharacterController>()->isGrounded());
    EXPECT_TRUE(contacts & dw::CharacterController::kSides);
}

TEST_F(WalkerTest, SlidesAlongAWallItMeetsAtAnAngle) {
    ground();
    box("Wall", {5.5f, 2, 0}, {1, 4, 40});
    auto& player = walker({0, 1.1f, 0});
    for (int frame = 0; frame < 120; ++frame) walk(player, {0.1f, 0, 0.05f});
    EXPECT_NEAR(player.position().x, 4.5f, 0.05f);
    // The strides along z add up to 6 m, and the wall reaches to z = 20, so its end is not met.
    EXPECT_GT(player.position().z, 5.0f);  // the sideways part of the motion carried on
}

TEST_F(WalkerTest, WalksUpAGentleRampButNotThroughTheFloor) {
    ground();
    // A 20 degree ramp rising along +x from x = 2.
    const float rise = std::tan(glm::radians(20.0f)) * 8.0f;
    auto& ramp = world.createObject("Ramp");
    ramp.addComponent<dw::MeshCollider>().setMesh({{2, 0, -5}, {10, rise, -5}, {10, rise, 5}, {2, 0, 5}},
                                                  {0, 2, 1, 0, 3, 2});
    auto& player = walker({0, 1.1f, 0});
    for (int frame = 0; frame < 60; ++frame) walk(player, {0.1f, 0, 0});
    const glm::vec3 at = player.position();
    // Of the 6 m walked, 2 m are flat and 4 m go along the slope, which gives x = 2 + 4 * 0.94 =
    // 5.76.
    EXPECT_NEAR(at.x, 2.0f + 4.0f * std::cos(glm::radians(20.0f)), 0.1f);  // full speed along the slope
    // Standing on the ramp: its surface under the capsule's centre plus the capsule's reach.
    const float surface = std::tan(glm::radians(20.0f)) * (at.x - 2.0f);
    // On a slope the capsule's centre stands a little over 1 m above the surface below it: 0.5 /
    // cos 20 for the round end plus 0.5 for the straight part, about 1.03.
    EXPECT_GT(at.y, surface + 0.9f);
    EXPECT_LT(at.y, surface + 1.2f);
    EXPECT_TRUE(player.getComponent<dw::CharacterController>()->isGrounded());
}

TEST_F(WalkerTest, NotGroundedInTheAir) {
    auto& player = walker({0, 10, 0});
    walk(player, {0, 0, 0});
    EXPECT_FALSE(player.getComponent<dw::CharacterController>()->isGrounded());
    // Just the 0.2 m asked for: the world step adds no fall of its own.
    EXPECT_NEAR(player.position().y, 9.8f, 1e-4f);
}

} // namespace

namespace {

TEST_F(WalkerTest, ACapsuleStartingInsideTheFloorIsPushedOutOnTop) {
    ground();
    auto& player = walker({0, 0.6f, 0});  // its lower half inside the floor
    for (int frame = 0; frame < 10; ++frame) walk(player, {0.05f, 0, 0});
    EXPECT_NEAR(player.position().y, 1.0f, 0.05f);
    // The full walk is 0.5 m; the bound allows for some of it being lost while the capsule is
    // pushed out.
    EXPECT_GT(player.position().x, 0.3f);
    EXPECT_TRUE(player.getComponent<dw::CharacterController>()->isGrounded());
}

} // namespace
