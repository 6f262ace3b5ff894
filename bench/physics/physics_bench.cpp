// The physics step of an island like the gameplay one: a 129 x 129 terrain over 400 m, 300 static
// trees and rocks, 30 creatures (kinematic capsules with a sensing trigger each) walking about,
// and the player's walker with its pickup trigger. One iteration is one 50 Hz step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/height_field_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/trigger_receiver.h"

namespace {

// 129 samples a side make 128 cells, so over 400 m one cell is 3.125 m wide.
constexpr int kGrid = 129;
constexpr float kSize = 400.0f;

// Ranges from 1 to 5. It fills the height field and also places the objects, so both must keep
// using the same formula.
float terrainHeight(float x, float z) { return 3.0f + 2.0f * std::sin(x * 0.05f) * std::cos(z * 0.04f); }

// inside goes up on each enter and down on each exit, so it holds the number of colliders
// currently within the trigger.
class Sensor : public dw::Component, public dw::TriggerReceiver {
public:
    void onTriggerEnter(dw::Collider&) override { ++inside; }
    void onTriggerExit(dw::Collider&) override { --inside; }
    int inside = 0;
};

// walkers is either empty or holds one controller for each creature at the same index;
// moveEverything relies on this to pick its branch. The pointers are owned by world and last as
// long as it does.
struct Island {
    dw::World world;
    std::vector<dw::SceneObject*> creatures;
    std::vector<dw::CharacterController*> walkers;
    dw::SceneObject* player = nullptr;

    explicit Island(bool creaturesWalk) {
        dw::log::setEnabled(false);
        dw::World::ConstructionScope scope(world);
        auto& terrain = world.createObject("Terrain");
        // Samples are stored row by row, with x running fastest. Dividing by kGrid - 1 puts the
        // last sample exactly on the far edge: x = 64 lies at 64 * 400 / 128 = 200 m.
        std::vector<float> heights(kGrid * kGrid);
        for (int z = 0; z < kGrid; ++z)
            for (int x = 0; x < kGrid; ++x)
                heights[z * kGrid + x] = terrainHeight(x * kSize / (kGrid - 1), z * kSize / (kGrid - 1));
        auto& field = terrain.addComponent<dw::HeightFieldCollider>();
        field.setHeights(kGrid, kGrid, std::move(heights));
        field.setSize(kSize, kSize);

        for (int i = 0; i < 300; ++i) {
            // A repeatable scatter that keeps 10 m clear of the terrain's edges. For i = 20, 746
            // mod 380 = 366 gives x 376, and 1834 mod 380 = 314 gives z 324.
            const float x = 10.0f + std::fmod(i * 37.3f, 380.0f);
            const float z = 10.0f + std::fmod(i * 91.7f, 380.0f);
            auto& thing = world.createObject(i % 3 == 0 ? "Rock" : "Tree");
            thing.setTag(i % 3 == 0 ? "Stone" : "Wood");
            thing.setPosition({x, terrainHeight(x, z) + 2.0f, z});
            if (i % 3 == 0) {
                thing.addComponent<dw::SphereCollider>().setRadius(1.0f);
            } else {
                auto& trunk = thing.addComponent<dw::CapsuleCollider>();
                trunk.setRadius(0.4f);
                trunk.setHeight(6.0f);
            }
        }
        for (int i = 0; i < 30; ++i) {
            const float x = 50.0f + 10.0f * static_cast<float>(i);
            const float z = 200.0f;
            auto& animal = world.createObject("Creature");
            animal.setPosition({x, terrainHeight(x, z) + 1.0f, z});
            // The two kinds differ in who moves them: a CharacterController is moved by its own
            // move call, while a kinematic body is placed directly by setPosition.
            if (creaturesWalk) {
                walkers.push_back(&animal.addComponent<dw::CharacterController>());
            } else {
                animal.addComponent<dw::CapsuleCollider>();
                animal.addComponent<dw::RigidBody>().setKinematic(true);
            }
            // As a child of the animal, the sensing sphere travels with it and needs no moving of
            // its own.
            auto& sense = world.createObject("Sense", &animal);
            sense.addComponent<dw::SphereCollider>().setRadius(5.0f);
            sense.getComponent<dw::SphereCollider>()->setTrigger(true);
            sense.addComponent<Sensor>();
            creatures.push_back(&animal);
        }
        player = &world.createObject("Player");
        player->setTag("Player");
        player->setPosition({200, terrainHeight(200, 190) + 1.2f, 190});
        player->addComponent<dw::CharacterController>();
        auto& reach = world.createObject("Reach", player);
        reach.addComponent<dw::SphereCollider>().setRadius(2.0f);
        reach.getComponent<dw::SphereCollider>()->setTrigger(true);
        reach.addComponent<Sensor>();
    }

    // Creatures circle; the player walks and falls onto the terrain.
    void moveEverything(int step) {
        const float t = static_cast<float>(step) * 0.02f;
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            // The heading turns by 0.5 radians a second at 2 m/s, so each creature follows a
            // circle of 2 / 0.5 = 4 m radius, one turn taking about 628 steps. Adding i sets
            // neighbours one radian apart, so they do not move in unison.
            const float phase = t * 0.5f + static_cast<float>(i);
            const glm::vec3 velocity(std::cos(phase) * 2.0f, 0.0f, std::sin(phase) * 2.0f);
            if (!walkers.empty()) {
                // move takes a displacement, hence the velocity times the 0.02 s step. The extra
                // 0.1 m downwards keeps the walker pressed to the ground as it slopes away.
                walkers[i]->move(velocity * 0.02f + glm::vec3(0, -0.1f, 0));
            } else {
                dw::SceneObject& c = *creatures[i];
                glm::vec3 p = c.position() + velocity * 0.02f;
                // Nothing pulls a kinematic body down, so its height is set again from the
                // formula, with the same 1 m offset it started with.
                p.y = terrainHeight(p.x, p.z) + 1.0f;
                c.setPosition(p);
            }
        }
        player->getComponent<dw::CharacterController>()->move({0.05f, -0.1f, 0.02f});
    }
};

void runSteps(benchmark::State& state, bool creaturesWalk) {
    Island island(creaturesWalk);
    dw::PhysicsWorld& physics = dw::PhysicsWorld::of(island.world);
    // The first step meets the whole newly built island at once, so it is run before timing
    // starts.
    physics.simulate(0.02f);
    int step = 0;
    for (auto _ : state) {
        // Moving the creatures and the player is inside the timed loop, so the result is the cost
        // of the moves plus the step.
        island.moveEverything(step++);
        physics.simulate(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
}

void BM_PhysicsStepKinematicCreatures(benchmark::State& state) { runSteps(state, false); }
void BM_PhysicsStepWalkingCreatures(benchmark::State& state) { runSteps(state, true); }

// What a frame's worth of weapon and aim rays costs on the same island.
void BM_RaycastsOnTheIsland(benchmark::State& state) {
    Island island(false);
    dw::PhysicsWorld& physics = dw::PhysicsWorld::of(island.world);
    // One step is run before the queries; nothing moves after it, so all rays meet the same
    // island.
    physics.simulate(0.02f);
    int i = 0;
    for (auto _ : state) {
        // Starting points vary along the row at z = 200: i = 30 gives 393 mod 380 = 13, so x 23.
        // From 30 m up, a ray drops at most 29 m to the terrain and drifts under 9 m in x, so it
        // comes down inside the field and well within the 100 m limit.
        const float x = 10.0f + std::fmod(static_cast<float>(i++) * 13.1f, 380.0f);
        benchmark::DoNotOptimize(physics.raycast({x, 30.0f, 200.0f}, {0.3f, -1.0f, 0.1f}, 100.0f));
    }
}

BENCHMARK(BM_PhysicsStepKinematicCreatures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepWalkingCreatures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastsOnTheIsland)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
