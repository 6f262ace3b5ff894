// driftwood: picks the desktop window or the headless runner and starts the game.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "app/game_options.h"
#include "app/game_session.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void onInterrupt(int) { g_interrupted = 1; }

} // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    CLI::App cli{"Driftwood: survive the island, craft, and build the boat home."};
    app::describeOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("driftwood %s\n", DRIFTWOOD_VERSION);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "driftwood: %s (see --help)\n", e.what());
        return 2;
    }
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    return app::runGame(options, [] { return g_interrupted != 0; });
}
