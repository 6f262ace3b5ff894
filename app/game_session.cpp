#include "app/game_session.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/frame_end_saving.h"
#include "app/save_notice.h"
#include "app/scene_registry.h"
#include "ads/ads_settings.h"
#include "frontend/sound_manager.h"
#include "persistence/local_clock.h"
#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs/data_dir.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/headless_renderer.h"
#include "frontend/key_bindings_file.h"
#include "platform/scripting/script_runner.h"
#include "platform/services/platform_services.h"

#ifdef DRIFTWOOD_HAS_DESKTOP
#include "desktop/desktop.h"
#endif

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

// The platform's stand-ins for the game's whole run: analytics go to a log beside the saves, and
// links open in the system browser only where a player can see it.
class InstalledServices {
public:
    InstalledServices(dw::World& world, dw::ServiceOptions options) : m_services(world, std::move(options)) {
        dw::setActiveServices(&m_services);
    }
    ~InstalledServices() { dw::setActiveServices(nullptr); }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    dw::PlatformServices m_services;
};

dw::ServiceOptions serviceOptions(const GameOptions& options, const std::filesystem::path& dataDir) {
    dw::ServiceOptions services;
    services.analyticsFolder = dataDir;
    const bool windowed = !options.headless && !options.script;
    services.browser = windowed ? dw::BrowserOpener::Mode::Launch : dw::BrowserOpener::Mode::Record;
    // Headless runs answer the same on every machine.
    services.device = windowed ? dw::DeviceInfo::detect() : dw::DeviceInfo::headless();
    return services;
}

// Camera effects and overlays keep their per-frame rules without a window too.
void renderHeadless(dw::World& world, dw::HeadlessRenderer& renderer) {
    world.addRenderHook([&world, &renderer] { renderer.render(world); });
}

// The services the start-up scene makes and every later scene expects: a run that starts on
// another scene (a script, --scene, --mission) has them all the same. The start-up scene keeps
// these when it comes, rather than making seconds.
void installGameServices(dw::World& world) {
    ads::makeAdsController(world);
    // The manager keeps itself across loads once it starts; a scene may load before that frame.
    if (!SoundManager::Instance && !world.findComponent<SoundManager>(true)) {
        world.scenes().keepAcrossLoads(makeSoundManager(world));
    }
}

// Thrown out of a script's frame once the program is asked to stop: the frame has ended and
// committed, and the rest of the script is dropped.
struct StopRequested {};

int runStoppable(const std::function<int()>& run) {
    try {
        return run();
    } catch (const StopRequested&) {
        return 0;
    }
}

// A script's run: headless, or in the window when one can open and --headless was not given.
int runScriptSession(dw::World& world, const GameOptions& options, dw::HeadlessRenderer& headlessRenderer,
                     const std::function<bool()>& stopRequested) {
    std::unique_ptr<persistence::LocalClock::Fixed> clock;
    dw::ScriptHooks hooks;
    hooks.setSlot = [](int slot) { MainMenuController::slotvalue = slot; };
    hooks.setClock = [&clock](const dw::ScriptClock& at) {
        clock.reset();
        clock = std::make_unique<persistence::LocalClock::Fixed>(
            persistence::LocalDateTime{at.year, at.month, at.day, at.hour, at.minute, 0});
    };
#ifdef DRIFTWOOD_HAS_DESKTOP
    if (!options.headless && desktop::displayAvailable()) {
        desktop::DesktopOptions window;
        window.vsync = false;
        desktop::WindowSession session(world, window);
        if (session.ok()) {
            hooks.frame = [&session, &stopRequested] {
                session.frame();
                if (stopRequested()) throw StopRequested{};
            };
            hooks.screenshot = [&session](const std::string& file, std::string& why) {
                if (session.screenshot(file)) return true;
                why = "the file cannot be written";
                return false;
            };
            return runStoppable([&] { return dw::runScript(world, *options.script, hooks); });
        }
        std::printf("driftwood: cannot open a window (%s); the script runs headless\n", session.error().c_str());
    }
#endif
    renderHeadless(world, headlessRenderer);
    // Headless sounds are written down, for `expect sound`.
    dw::RecordingAudioBackend sounds;
    dw::setAudioBackend(&sounds);
    hooks.sounds = &sounds;
    hooks.frame = [&world, &stopRequested] {
        world.step();
        if (stopRequested()) throw StopRequested{};
    };
    const int code = runStoppable([&] { return dw::runScript(world, *options.script, hooks); });
    dw::setAudioBackend(nullptr);
    return code;
}

// A counted run (--frames) or --fast steps frames as fast as they compute; any other headless run
// keeps real time, 60 frames a second, like the game in its window. Every frame ends (and
// commits) before a stop request ends the loop.
int runHeadlessLoop(dw::World& world, const GameOptions& options, const std::function<bool()>& stopRequested) {
    using Clock = std::chrono::steady_clock;
    const bool realTime = !options.frames && !options.fast;
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dw::World::kHeadlessFrameTime));
    auto due = Clock::now();
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (world.quitRequested() || stopRequested()) break;
        dw::runHeadless(world, 1);
        if (!realTime) continue;
        due += frameLength;
        const auto now = Clock::now();
        if (due > now) {
            std::this_thread::sleep_until(due);
        } else if (now - due > 10 * frameLength) {
            due = now; // far behind (a stall): carry on from now rather than race to catch up
        }
    }
    return 0;
}

// Without --headless the game needs somewhere to show its window.
bool windowPossible(const GameOptions& options) {
    if (options.headless || options.script) return true;
#ifdef DRIFTWOOD_HAS_DESKTOP
    if (desktop::displayAvailable()) return true;
    std::fputs("driftwood: no display to show the game on: play it in a desktop session, or run it without a window "
               "with --headless\n",
               stderr);
#else
    std::fputs("driftwood: this build has no window: run it with --headless\n", stderr);
#endif
    return false;
}

} // namespace

int runGame(const GameOptions& options, const std::function<bool()>& stopRequested) {
    dw::log::setLevel(options.logLevel);
    if (!windowPossible(options)) return 1;
    // A game started from a menu has no terminal: its lines go to a file as well. A run given its
    // own data folder (tests, scripts) keeps its log there, away from the player's.
    const std::filesystem::path logFolder =
        options.dataDir ? std::filesystem::path(*options.dataDir) / "log" : dw::log::defaultFolder();
    if (const std::string why = dw::log::openFile(logFolder); !why.empty()) {
        dw::log::warn("the log goes to the terminal only: {}", why);
    }

    std::unique_ptr<InstalledStore> store;
    std::filesystem::path dataDir;
    try {
        dataDir = dw::dataDirPath(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
        // A folder that cannot be made now (a full disk, a read-only parent) is no reason not to
        // play: the store says so on screen and tries again as the game goes on.
        std::error_code made;
        std::filesystem::create_directories(dataDir, made);
        if (made) dw::log::error("the data folder {} cannot be created: {}", dataDir.string(), made.message());
        store = std::make_unique<InstalledStore>(dw::PreferenceStore::openFile(dataDir));
        DataStorage::setPersistentDataFolder(dataDir);
        dw::log::info("saves and settings live in {}", dataDir.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "driftwood: %s\n", e.what());
        return 1;
    }

    if (options.mission) dw::prefs().setInt(persistence::slotKey("Mission"), *options.mission);

    dw::World world(options.seed);
    if (std::error_code error; std::filesystem::is_directory(world.resources().root(), error)) {
        dw::log::info("assets are read from {}", world.resources().root().string());
    } else {
        dw::log::error("no asset folder at {}: an installed game keeps it in share/driftwood beside its bin folder; "
                       "DRIFTWOOD_ASSETS names another",
                       world.resources().root().string());
    }
    InstalledServices services(world, serviceOptions(options, dataDir));
    FrameEndSaving saving(world);
    world.addFrameEndHook([&saving] { saving.atFrameEnd(); });
    installSaveProblemNotice(world);
    registerScenes(world.scenes());
    // The player's own controls (kept with the data of a run given its own folder, else in the
    // user's settings folder) and the pad's way through the menus.
    frontend::useSettingsFolder(frontend::settingsFolder(options.dataDir ? std::optional(dataDir) : std::nullopt));
    frontend::installPlayerControls(world);

    dw::HeadlessRenderer headlessRenderer;
    installGameServices(world);
    if (options.script) return runScriptSession(world, options, headlessRenderer, stopRequested);

    // A developer who names a mission wants to play it, not to click through the menus first.
    const std::string firstScene = options.mission ? std::string("GamePlay") : world.scenes().sceneNameAt(0);
    const std::string startScene = options.scene.value_or(firstScene);
    if (!world.scenes().hasScene(startScene)) {
        std::fprintf(stderr, "driftwood: --scene: no scene is called '%s'\n", startScene.c_str());
        return 2;
    }
    world.scenes().loadScene(startScene);

#ifdef DRIFTWOOD_HAS_DESKTOP
    if (!options.headless) {
        desktop::DesktopOptions window;
        if (options.frames) window.frames = *options.frames;
        window.screenshot = options.screenshot;
        window.onBackground = [&saving] { saving.noteBackgrounded(); };
        return desktop::runWindowed(world, window, stopRequested);
    }
#endif
    renderHeadless(world, headlessRenderer);
    return runHeadlessLoop(world, options, stopRequested);
}

} // namespace app
