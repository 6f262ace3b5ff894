// driftwood: picks the desktop window or the headless runner and starts the game.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "app/game_options.h"
#include "app/game_session.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

// The game finishes its frame, saves and exits; a second signal of the same kind ends it at once.
void onStopSignal(int signal) {
    g_stopSignal = signal;
    std::signal(signal, SIG_DFL);
}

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
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    const int code = app::runGame(options, [] { return g_stopSignal != 0; });
    // Asked to stop, the run ended as asked: 0, or the shell's 128 + 2 for an interrupt.
    if (g_stopSignal == SIGINT) return 130;
    if (g_stopSignal == SIGTERM) return 0;
    return code;
}
