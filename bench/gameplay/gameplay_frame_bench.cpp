// One headless frame of the GamePlay scene with 300 harvestable objects and 30 creatures, and
// the physics step on its own (a 60 Hz frame holds a 50 Hz step five times in six).
#include <benchmark/benchmark.h>

#include <memory>

#include "gameplay/game_controller.h"
#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "scenes/layout/island_layout.h"

namespace {

constexpr int kHarvestables = 300;
constexpr int kCreatures = 30;

class BenchScene {
public:
    BenchScene() : m_store(dw::PreferenceStore::openInMemory()) {
        dw::log::setEnabled(false);
        dw::setActivePreferenceStore(m_store.get());
        persistence::resetClassValues();
        gameplay::resetClassValues();
        MainMenuController::slotvalue = 1;
        persistence::SlotKeys::setInt("Mission", 13);
        persistence::SlotKeys::setString("Tutorial2", "Yes");
        registerGamePlayScene(world.scenes());
        world.scenes().loadScene("GamePlay");
        world.step();
        topUp();
        for (int i = 0; i < 120; ++i) world.step();  // settle: first contacts, creatures under way
    }
    // The store outlives the world (declared first), so the scene's last writes land in it.
    std::unique_ptr<dw::PreferenceStore> m_store;
    dw::World world{7};

private:
    // Trees up to 300 harvestables in all, and the animals around the player.
    void topUp() {
        dw::World::ConstructionScope scope(world);
        const auto layout = world.resources().load<dw::IslandLayout>("island");
        int harvestables = 0;
        for (const char* tag : {"Wood", "Stone", "Coconut"}) {
            harvestables += static_cast<int>(world.findAllWithTag(tag).size());
        }
        const glm::vec3 home = GameController::_instance->PlayerObj->position();
        dw::SceneObject& extra = world.createObject("BenchExtras");
        for (int i = harvestables; i < kHarvestables; ++i) {
            const float x = home.x + static_cast<float>((i * 37) % 120) - 60.0f;
            const float z = home.z + static_cast<float>((i * 53) % 120) - 60.0f;
            dw::SceneObject& tree = extra.world().createObject("Tree", &extra);
            tree.setTag("Wood");
            tree.setPosition({x, layout->heightAt(x, z), z});
            tree.addComponent<dw::MeshComponent>(world::models::shared("Tree"), dw::Material{});
            auto& solid = tree.addComponent<dw::CapsuleCollider>();
            solid.setRadius(0.6f);
            solid.setHeight(4.0f);
            tree.addComponent<dw::fps::HitVolume>().radius = 0.9f;
        }
        const char* kinds[] = {"Rabbit", "Stag", "Wolf"};
        for (int i = 0; i < kCreatures; ++i) {
            const float x = home.x + static_cast<float>((i * 17) % 40) - 20.0f;
            const float z = home.z + static_cast<float>((i * 29) % 40) - 20.0f;
            dw::SceneObject& animal = world.createObject(kinds[i % 3], &extra);
            animal.setPosition({x, layout->heightAt(x, z), z});
            animal.addComponent<dw::MeshComponent>(world::models::shared(i % 3 == 0 ? "Rabbit" : i % 3 == 1 ? "Deer" : "Wolf"),
                                                   dw::Material{});
            auto& creature = animal.addComponent<dw::fps::Creature>();
            creature.temper = i % 3 == 2 ? dw::fps::CreatureTemper::Predator : dw::fps::CreatureTemper::Prey;
            creature.ground = [layout](float gx, float gz) { return layout->heightAt(gx, gz); };
            animal.addComponent<dw::fps::HitVolume>();
        }
    }
};

void BM_GamePlayFrame(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state) {
        scene.world.step();
    }
    state.counters["objects"] = static_cast<double>(kHarvestables);
    state.counters["creatures"] = static_cast<double>(kCreatures);
}
BENCHMARK(BM_GamePlayFrame)->Unit(benchmark::kMicrosecond);

void BM_GamePlayPhysicsStep(benchmark::State& state) {
    BenchScene scene;
    dw::PhysicsWorld& physics = dw::PhysicsWorld::of(scene.world);
    for (auto _ : state) {
        physics.simulate(0.02f);
    }
}
BENCHMARK(BM_GamePlayPhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
