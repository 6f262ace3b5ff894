#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include "platform/engine/log.h"

namespace app {

void describeOptions(CLI::App& cli, GameOptions& options) {
    cli.set_version_flag("--version", std::string("driftwood ") + DRIFTWOOD_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window (tests, scripts, servers)");
    cli.add_option("--frames", options.frames, "Step N frames, then exit 0")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and settings (default $XDG_DATA_HOME/driftwood)");
    cli.add_option("--seed", options.seed, "Seed of the random source; a seed gives the same headless run");
    cli.add_option("--log-level", options.logLevel, "debug, info, warn, error or off")
        ->check([](const std::string& level) {
            return dw::log::parseLevel(level) ? std::string() : "unknown log level '" + level + "'";
        });
}

} // namespace app
