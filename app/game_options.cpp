#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "platform/engine/log.h"

namespace app {

void describeOptions(CLI::App& cli, GameOptions& options) {
    cli.set_version_flag("--version", std::string("driftwood ") + DRIFTWOOD_VERSION);
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window (tests, scripts, servers)");
    cli.add_option("--frames", options.frames, "Step N frames, then exit 0")->check([](const std::string& text) {
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool whole = ec == std::errc() && end == text.data() + text.size() && value >= 0;
        return whole ? std::string() : "expects a whole number of frames, 0 or more, not '" + text + "'";
    });
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and settings (default $XDG_DATA_HOME/driftwood)");
    cli.add_option("--seed", options.seed, "Seed of the random source; a seed gives the same headless run");
    cli.add_option("--script", options.script, "Run an automation script against the live game (in the window unless --headless)")
        ->check(CLI::ExistingFile);
    cli.add_option("--mission", options.mission, "Developer: store this mission number in the slot before the game starts")
        ->check(CLI::Range(0, 25));
    cli.add_option("--screenshot", options.screenshot, "Write the last rendered frame to FILE as a PNG (with --frames)")
        ->excludes(headless);
    cli.add_option("--scene", options.scene, "Start in this scene instead of the first one (GamePlay, Sandbox)");
    cli.add_option("--log-level", options.logLevel, "debug, info, warn, error or off")
        ->check([](const std::string& level) {
            return dw::log::parseLevel(level) ? std::string() : "unknown log level '" + level + "'";
        });
}

} // namespace app
