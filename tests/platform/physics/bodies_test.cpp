/*
 * Runs rigid bodies and checks where they end up: at rest on three kinds of floor, drifting
 * without gravity, tipping off a ledge, pushed by a kinematic body, or carried through a scene
 * change. Most tests use the fixture's world; the ledge and determinism cases build worlds of
 * their own so that nothing carries over from one run to the next. Expected positions follow from
 * the sizes of the shapes, with small tolerances for how contacts settle.
 */
#include <functional>

#include "physics_fixture.h"
#include "platform/engine/log.h"
#include "platform/physics/height_field_collider.h"
#include "platform/physics/mesh_collider.h"

namespace {

// One floor to land on. The builder receives the world so that each case fills a fresh one. The
// name becomes the suffix of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct LandingCase {
    const char* name;
    std::function<void(dw::World&)> build;  // a floor whose top is at y = 2 around (5, 5)
};

void boxFloor(dw::World& world) {
    auto& floor = world.createObject("Floor");
    // The centre at 1.5 plus half the height of 1 puts the top at y = 2.
    floor.setPosition({5, 1.5f, 5});
    floor.addComponent<dw::BoxCollider>().setSize({20, 1, 20});
}

void heightFieldFloor(dw::World& world) {
    auto& terrain = world.createObject("Terrain");
    // 5 x 5 points over 10 x 10 m; the middle is a plateau at 2, the rim rises to 4.
    std::vector<float> heights(25, 4.0f);
    // Points lie 10 / 4 = 2.5 m apart, so indices 1 to 3 make a flat square from 2.5 to 7.5 m on
    // both axes, with the ball's landing place in its middle.
    for (int z = 1; z < 4; ++z)
        for (int x = 1; x < 4; ++x) heights[z * 5 + x] = 2.0f;
    auto& field = terrain.addComponent<dw::HeightFieldCollider>();
    field.setHeights(5, 5, heights);
    field.setSize(10, 10);
}

void meshFloor(dw::World& world) {
    auto& floor = world.createObject("Mesh");
    floor.setPosition({0, 2, 0});
    // Both triangles are wound to face up: for the first, (10, 0, 10) x (10, 0, 0) = (0, 100, 0).
    // Swapping two indices would turn that face down.
    floor.addComponent<dw::MeshCollider>().setMesh({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, {0, 2, 1, 0, 3, 2});
}

class Landing : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, FallingBallComesToRestOnTheFloor) {
    GetParam().build(world);
    auto& falling = ball("Ball", {5, 8, 5});
    runSeconds(3.0f);
    // The floor's top at 2 plus the ball's radius of 0.5.
    EXPECT_NEAR(falling.position().y, 2.5f, 0.03f);
    EXPECT_NEAR(falling.position().x, 5.0f, 0.05f);
    EXPECT_NEAR(glm::length(falling.getComponent<dw::RigidBody>()->velocity()), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Floors, Landing,
                         ::testing::Values(LandingCase{"Box", boxFloor}, LandingCase{"HeightField", heightFieldFloor},
                                           LandingCase{"Mesh", meshFloor}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodiesWriteTheirPoseBackAndStaticCollidersStay) {
    auto& floor = ground();
    auto& falling = ball("Ball", {0, 3, 0});
    world.step();
    world.step();
    EXPECT_LT(falling.position().y, 3.0f);
    EXPECT_EQ(floor.position(), glm::vec3(0, -0.5f, 0));
}

TEST_F(PhysicsTest, GravityOffAndImpulseGiveSteadyMotion) {
    auto& drifting = ball("Ball", {0, 5, 0});
    auto& body = *drifting.getComponent<dw::RigidBody>();
    body.setUseGravity(false);
    body.addImpulse({2, 0, 0});  // mass 1: 2 m/s
    runSeconds(1.0f);
    EXPECT_NEAR(drifting.position().y, 5.0f, 1e-4f);
    // The tolerance leaves room for one frame of travel, 2 / 60 = 0.033 m, either way.
    EXPECT_NEAR(drifting.position().x, 2.0f, 0.05f);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);
}

// A crate dropped half over a ledge tips off it, unless its rotation is frozen.
TEST_F(PhysicsTest, FrozenRotationKeepsACrateFromTipping) {
    for (bool frozen : {false, true}) {
        // A new world for each pass, so the first crate cannot touch the second.
        dw::World local;
        auto& ledge = local.createObject("Ledge");
        ledge.setPosition({-2, 0, 0});
        ledge.addComponent<dw::BoxCollider>().setSize({4, 1, 4});  // its edge at x = 0
        auto& crate = local.createObject("Crate");
        // The crate's centre hangs 0.3 m beyond the edge, so its weight alone already pulls it
        // over.
        crate.setPosition({0.3f, 1.5f, 0});
        crate.addComponent<dw::BoxCollider>();
        auto& body = crate.addComponent<dw::RigidBody>();
        body.setFreezeRotation(frozen, frozen, frozen);
        // A negative spin about z turns +x towards -y, which leans the crate's top out over the
        // drop. The frozen crate gets the same push and has to ignore it.
        body.setAngularVelocity({0, 0, -1});
        for (int frame = 0; frame < 90; ++frame) local.step();
        // The cosine of the tilt: 1 is upright, and 0.95 is a lean of about 18 degrees.
        const float upright = glm::dot(crate.up(), glm::vec3(0, 1, 0));
        if (frozen) {
            EXPECT_NEAR(upright, 1.0f, 1e-4f);
        } else {
            EXPECT_LT(upright, 0.95f);
        }
    }
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsObjectAndPushesBalls) {
    ground();
    auto& pusher = box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    pusher.addComponent<dw::RigidBody>().setKinematic(true);
    auto& pushed = ball("Ball", {0, 0.5f, 0});
    for (int frame = 0; frame < 120; ++frame) {
        // 120 frames of 0.05 m carry the pusher 6 m, from -3 to 3, with its front face ending at
        // 3.5. A ball it had passed through would still be near 0.
        pusher.setPosition(pusher.position() + glm::vec3(0.05f, 0, 0));
        world.step();
    }
    EXPECT_NEAR(pusher.position().x, 3.0f, 1e-4f);  // nothing moves a kinematic body
    EXPECT_GT(pushed.position().x, 3.4f);
}

// Everything a run depends on is its inputs, so two runs agree to the last bit.
std::vector<glm::vec3> tumble() {
    dw::World world;
    auto& floor = world.createObject("Floor");
    floor.setPosition({0, -0.5f, 0});
    floor.addComponent<dw::BoxCollider>().setSize({40, 1, 40});
    std::vector<dw::SceneObject*> bodies;
    // The small offsets, tilts and four different masses make the falling pile collide in many
    // uneven ways, so a difference in the order of solving has a chance to show in the poses.
    for (int i = 0; i < 12; ++i) {
        auto& crate = world.createObject("Crate" + std::to_string(i));
        crate.setPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 2)});
        crate.setRotation(glm::angleAxis(0.3f * static_cast<float>(i), glm::normalize(glm::vec3(1, 2, 3))));
        crate.addComponent<dw::BoxCollider>();
        crate.addComponent<dw::RigidBody>().setMass(1.0f + static_cast<float>(i % 4));
        bodies.push_back(&crate);
    }
    for (int frame = 0; frame < 300; ++frame) world.step();
    // Poses are copied out as values, because the objects behind the pointers go away with the
    // world when this function returns.
    std::vector<glm::vec3> poses;
    for (auto* body : bodies) {
        poses.push_back(body->position());
        poses.push_back(glm::eulerAngles(body->rotation()));
    }
    return poses;
}

TEST(PhysicsDeterminism, TwoIdenticalRunsGiveIdenticalPoses) {
    const auto first = tumble();
    const auto second = tumble();
    // Stops the test here on a mismatch, since the loop indexes both lists by the first one's
    // size.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact comparison, with no tolerance. Each crate gives two values, position then angles,
        // so value 7 is the rotation of Crate3.
        EXPECT_EQ(first[i], second[i]) << "value " << i;
    }
}

TEST_F(PhysicsTest, SceneLoadDropsTheOldSceneCollidersAndKeepsThePhysics) {
    world.scenes().registerScene("One", [](dw::World& w) { w.createObject("A").addComponent<dw::BoxCollider>(); });
    world.scenes().registerScene("Two", [](dw::World& w) {
        auto& b = w.createObject("B");
        b.addComponent<dw::SphereCollider>();
        b.addComponent<dw::RigidBody>();
    });
    world.scenes().loadScene("One");
    dw::PhysicsWorld* before = &physics();
    EXPECT_EQ(physics().colliderCount(), 1u);
    world.scenes().loadScene("Two");
    EXPECT_EQ(&physics(), before);
    // Still one and not two: the box from the first scene has left, and only the sphere has
    // joined.
    EXPECT_EQ(physics().colliderCount(), 1u);
    runFrames(3);
    // Nothing lies under B, so its fall shows that bodies of the new scene are simulated by the
    // kept physics world.
    EXPECT_LT(world.find("B")->position().y, 0.0f);
}

TEST_F(PhysicsTest, BadShapesAreRefusedWithALogLine) {
    dw::log::ScopedCapture capture;
    auto& terrain = world.createObject("Terrain");
    // A 3 x 3 grid needs 9 heights and gets 3.
    terrain.addComponent<dw::HeightFieldCollider>().setHeights(3, 3, {1, 2, 3});
    auto& mesh = world.createObject("Mesh");
    // Two indices do not make a triangle, and index 1 points past the only vertex.
    mesh.addComponent<dw::MeshCollider>().setMesh({{0, 0, 0}}, {0, 1});
    runFrames(2);
    // One line for each bad shape, not one for each frame.
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
    EXPECT_FALSE(physics().raycast({0, 10, 0}, {0, -1, 0}, 20).has_value());
}

} // namespace
