/*
 * Builds a playable session around one world and takes it apart again. The constructor works in a
 * fixed order: data folder, class values, store, world, services, saved slot values, scene, one
 * frame, and for GamePlay the top-up before the settling frames. The active store, the active
 * services and the class values are shared by the whole process, so only one BenchGame may be
 * alive at a time. The destructor clears them again, which lets a benchmark build one session
 * after another.
 */
#include "bench/gameplay/bench_game.h"

#include <cstdlib>
#include <string>

#include "ads/ads_settings.h"
#include "ads/class_values.h"
#include "app/scene_registry.h"
#include "frontend/class_values.h"
#include "frontend/ui/class_values.h"
#include "gameplay/game_controller.h"
#include "inventory/class_values.h"
#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/creature_profile.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/mesh_component.h"
#include "platform/services/platform_services.h"
#include "scenes/layout/island_layout.h"
#include "world/class_values.h"
#include "world/models/models.h"

namespace bench {
namespace {

// Called at both ends of a session: static state left by an earlier one would otherwise carry over
// into the next scene load and change what is measured.
void resetClassValues() {
    persistence::resetClassValues();
    inventory::resetClassValues();
    gameplay::resetClassValues();
    frontend::resetClassValues();
    frontend_ui::resetClassValues();
    world::resetClassValues();
    ads::resetClassValues();
}

std::filesystem::path makeDataDir() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string. A null result throws here, while m_dataDir is being initialised and before any
    // process-wide state has changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "driftwood-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

// Counts every component below an object, hidden objects included.
std::size_t componentsBelow(const dw::SceneObject& object) {
    // The object's own components count too, so one with 2 components and two children holding 1
    // each gives 4.
    std::size_t count = object.components().size();
    for (const dw::SceneObject* child : object.children()) count += componentsBelow(*child);
    return count;
}

} // namespace

BenchGame::BenchGame(const GameSetup& setup) : m_dataDir(makeDataDir()) {
    dw::log::setEnabled(false);
    resetClassValues();
    m_store = dw::PreferenceStore::openFile(m_dataDir);
    dw::setActivePreferenceStore(m_store.get());
    m_world = std::make_unique<dw::World>(7);
    m_services = std::make_unique<dw::PlatformServices>(*m_world);
    dw::setActiveServices(m_services.get());
    // The hook runs at the end of every step, so the frames a benchmark times include the commit.
    // It captures nothing and finds the store through dw::prefs() on each call.
    m_world->addFrameEndHook([] { dw::prefs().commitFrame(); });
    app::registerScenes(m_world->scenes());
    MainMenuController::slotvalue = 1;
    // The slot values go in before loadScene, so they are already in place for whatever reads them
    // while the scene starts.
    persistence::SlotKeys::setInt("Mission", setup.mission);
    persistence::SlotKeys::setString("Tutorial2", "Yes");
    ads::makeAdsController(*m_world);
    m_world->scenes().loadScene(setup.scene);
    m_world->step();
    // Other scenes skip the top-up, and harvestables() and creatures() then stay at 0.
    if (setup.scene == "GamePlay") {
        topUp(setup);
        // The mission's story panel is read and put away, as a player does before playing.
        if (GameController* controller = GameController::_instance.get()) controller->GernericFun("Skip");
    }
    for (int i = 0; i < setup.settleFrames; ++i) m_world->step();
}

BenchGame::~BenchGame() {
    // The services were built on the world, so they go first. The world follows while its store is
    // still active, and only then are the active pointers cleared and the store closed.
    m_services.reset();
    m_world.reset();
    dw::setActiveServices(nullptr);
    dw::setActivePreferenceStore(nullptr);
    m_store.reset();
    resetClassValues();
    // The error_code overload reports a failed removal through its argument, so it does not throw
    // out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

std::size_t BenchGame::componentCount() const {
    std::size_t count = 0;
    for (const dw::SceneObject* root : m_world->roots()) count += componentsBelow(*root);
    return count;
}

// Trees near the player up to the asked number of harvestables, and animals around the player up
// to the asked number of creatures, built as the island's own are.
void BenchGame::topUp(const GameSetup& setup) {
    dw::World& scene = *m_world;
    dw::World::ConstructionScope scope(scene);
    const auto layout = scene.resources().load<dw::IslandLayout>("island");
    for (const char* tag : {"Wood", "Stone", "Coconut"}) m_harvestables += static_cast<int>(scene.findAllWithTag(tag).size());
    m_creatures = static_cast<int>(scene.findComponents<dw::fps::Creature>(true).size());
    GameController* controller = GameController::_instance.get();
    // Without a controller or a player object the extras are spread around the origin instead.
    const glm::vec3 home = controller && controller->PlayerObj ? controller->PlayerObj->position() : glm::vec3(0.0f);
    dw::SceneObject& extra = scene.createObject("BenchExtras");
    // i only drives the placing, while m_harvestables climbs from what the island holds to the
    // target: with 120 found and 300 asked for, i runs from 0 to 179.
    for (int i = 0; m_harvestables < setup.harvestables; ++i, ++m_harvestables) {
        // Offsets run from -80 to 79 and are the same on every run. For i = 5, 185 % 160 = 25
        // gives x -55, and 265 % 160 = 105 gives z +25.
        const float x = home.x + static_cast<float>((i * 37) % 160) - 80.0f;
        const float z = home.z + static_cast<float>((i * 53) % 160) - 80.0f;
        dw::SceneObject& tree = scene.createObject("Tree", &extra);
        tree.setTag("Wood");
        tree.setPosition({x, layout->heightAt(x, z), z});
        tree.addComponent<dw::MeshComponent>(world::models::shared("Tree"), dw::Material{});
        auto& solid = tree.addComponent<dw::CapsuleCollider>();
        solid.setRadius(0.6f);
        solid.setHeight(4.0f);
        // Raising the centre by half the height of 4 stands the capsule on the foot of the tree
        // instead of centring it there.
        solid.setCenter({0.0f, 2.0f, 0.0f});
        tree.addComponent<dw::fps::HitVolume>().radius = 0.9f;
    }
    struct Kind {
        const char* profile;
        const char* model;
    };
    // Profile and model are named apart because they can differ: the Stag profile is shown with
    // the Deer model.
    constexpr Kind kinds[] = {{"Rabbit", "Rabbit"}, {"Stag", "Deer"}, {"Wolf", "Wolf"}};
    for (int i = 0; m_creatures < setup.creatures; ++i, ++m_creatures) {
        const Kind& kind = kinds[i % 3];
        const float x = home.x + static_cast<float>((i * 17) % 60) - 30.0f;
        const float z = home.z + static_cast<float>((i * 29) % 60) - 30.0f;
        dw::SceneObject& animal = scene.createObject(kind.profile, &extra);
        animal.setPosition({x, layout->heightAt(x, z), z});
        animal.addComponent<dw::MeshComponent>(world::models::shared(kind.model), dw::Material{});
        auto& creature = animal.addComponent<dw::fps::Creature>();
        // An unknown profile name leaves the creature with its default settings.
        if (const dw::fps::CreatureProfile* profile = dw::fps::creatureProfile(kind.profile)) dw::fps::applyProfile(creature, *profile);
        // layout is captured by value because the creature keeps this function after topUp has
        // returned; a reference to the local would dangle.
        creature.ground = [layout](float gx, float gz) { return layout->heightAt(gx, gz); };
        auto& target = animal.addComponent<dw::fps::HitVolume>();
        target.radius = 0.6f;
        target.centerOffset = {0.0f, 0.5f, 0.0f};
    }
}

} // namespace bench
