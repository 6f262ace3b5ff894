#include "app/game_session.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/engine/headless_runner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/data_dir.h"
#include "platform/prefs/preference_store.h"

namespace app {

namespace {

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

    std::unique_ptr<dw::PreferenceStore> store;
    try {
        const auto dataDir = dw::resolveDataDir(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                                : std::nullopt);
        store = dw::PreferenceStore::openFile(dataDir);
        dw::log::info("saves and settings live in {}", dataDir.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "driftwood: %s\n", e.what());
        return 1;
    }
    dw::setActivePreferenceStore(store.get());

    dw::World world(options.seed);
    world.addFrameEndHook([] { dw::prefs().commitFrame(); });

    if (!options.headless) {
        std::puts("driftwood: the desktop window is not built yet; running headless");
    }
    const int code = runHeadlessLoop(world, options, stopRequested);

    dw::prefs().flush();
    dw::setActivePreferenceStore(nullptr);
    return code;
}

} // namespace app
