#include "app/game_session.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "app/scene_registry.h"
#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/data_dir.h"
#include "platform/prefs/preference_store.h"
#include "platform/scripting/script_runner.h"

namespace app {

namespace {

// Installs the store for the game and makes everything durable when the session ends, however
// it ends.
class InstalledStore {
public:
    explicit InstalledStore(std::unique_ptr<dw::PreferenceStore> store) : m_store(std::move(store)) {
        dw::setActivePreferenceStore(m_store.get());
    }
    ~InstalledStore() {
        m_store->flush();
        dw::setActivePreferenceStore(nullptr);
    }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};

int runHeadlessLoop(dw::World& world, const GameOptions& options, const std::function<bool()>& stopRequested) {
    if (options.frames) {
        dw::runHeadless(world, *options.frames);
        return 0;
    }
    while (!world.quitRequested() && !stopRequested()) dw::runHeadless(world, 1);
    return 0;
}

} // namespace

int runGame(const GameOptions& options, const std::function<bool()>& stopRequested) {
    dw::log::setLevel(options.logLevel);

    std::unique_ptr<InstalledStore> store;
    try {
        const auto dataDir = dw::resolveDataDir(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                                : std::nullopt);
        store = std::make_unique<InstalledStore>(dw::PreferenceStore::openFile(dataDir));
        DataStorage::setPersistentDataFolder(dataDir);
        dw::log::info("saves and settings live in {}", dataDir.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "driftwood: %s\n", e.what());
        return 1;
    }

    if (options.mission) dw::prefs().setInt(persistence::slotKey("Mission"), *options.mission);

    dw::World world(options.seed);
    world.addFrameEndHook([] { dw::prefs().commitFrame(); });
    registerScenes(world.scenes());

    if (options.script) {
        dw::ScriptHooks hooks;
        hooks.setSlot = [](int slot) { MainMenuController::slotvalue = slot; };
        return dw::runScript(world, *options.script, hooks);
    }

    if (world.scenes().sceneCount() > 0) world.scenes().loadScene(0);
    if (!options.headless) {
        std::puts("driftwood: the desktop window is not built yet; running headless");
    }
    return runHeadlessLoop(world, options, stopRequested);
}

} // namespace app
