// One headless frame of the first-person kit at the island's scale: the player walking with its
// camera, 30 animals going about their business, and a weapon scan over 330 hit spheres.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/world.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/creature_profile.h"
#include "platform/kits/fps/hit_scanner.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/walker.h"

namespace {

using namespace dw;
using namespace dw::fps;

// Heights stay between -2 and 2. The player's motor and the animals all take their ground from
// this one function, so they agree on where it is.
float hills(float x, float z) { return 2.0f * std::sin(x * 0.05f) * std::cos(z * 0.05f); }

// The construction scope closes on return, so the whole island is in place before the caller's
// first step. The returned player belongs to the world and is valid only as long as it is.
SceneObject& buildIsland(World& world) {
    World::ConstructionScope scope(world);
    world.createObject("Main Camera");
    SceneObject& player = world.createObject("Player");
    player.setTag("Player");
    player.addComponent<PlayerVitals>().starvationDamage = 0.0f;  // keep the predators busy
    Walker& walker = player.addComponent<Walker>();
    walker.useMotor<TerrainMotor>(&hills);
    // Set once and not changed afterwards, so the player keeps walking in every measured frame.
    walker.useInput<ManualInput>().state.vertical = 1.0f;
    player.addComponent<CameraRig>().setThirdPerson(true);

    const char* kinds[] = {"Rabbit", "Stag", "CROCODILE", "Wolf", "Bear"};
    for (int i = 0; i < 30; ++i) {
        const char* kind = kinds[i % 5];
        SceneObject& animal = world.createObject(kind);
        // Six columns and five rows, 25 apart: i = 8 is column 2, row 1, at x -10 and z -25, and
        // is a Wolf (8 % 5 = 3).
        animal.setPosition({static_cast<float>(i % 6) * 25.0f - 60.0f, 0.0f, static_cast<float>(i / 6) * 25.0f - 50.0f});
        animal.addComponent<HitVolume>().radius = 0.6f;
        Creature& c = animal.addComponent<Creature>();
        // The profile is dereferenced unchecked, so every name in kinds must have one.
        applyProfile(c, *creatureProfile(kind));
        c.ground = &hills;
    }
    for (int i = 0; i < 300; ++i) {
        SceneObject& tree = world.createObject("Tree");
        // Every third object is tagged Stone, which makes 100 Stone and 200 Wood, all with the
        // same hit sphere.
        tree.setTag(i % 3 == 0 ? "Stone" : "Wood");
        tree.setPosition({static_cast<float>(i % 20) * 8.0f - 80.0f, 0.0f, static_cast<float>(i / 20) * 8.0f - 60.0f});
        tree.addComponent<HitVolume>().radius = 0.5f;
    }
    return player;
}

void BM_KitFrame(benchmark::State& state) {
    World world(42);
    buildIsland(world);
    // The first frame after building is run outside the timed loop.
    world.step();
    for (auto _ : state) world.step();
    state.SetLabel("player + camera + 30 animals + 330 hit spheres");
}
BENCHMARK(BM_KitFrame)->Unit(benchmark::kMicrosecond);

void BM_MeleeScan(benchmark::State& state) {
    World world(42);
    SceneObject& player = buildIsland(world);
    world.step();
    VolumeScanner scanner;
    // The world is not stepped inside the loop, so the eye point stays correct and every scan
    // meets the same scene.
    const glm::vec3 eye = player.position() + glm::vec3(0.0f, 1.6f, 0.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scanner.melee(world, eye, player.forward(), 2.2f, &player));
    }
}
BENCHMARK(BM_MeleeScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
