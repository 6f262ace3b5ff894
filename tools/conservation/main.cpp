// The long conservation run: many seeds, many actions each, on a throwaway data folder.
//   conservation_run --seed 1 --seeds 10 --actions 20000 [--data-dir DIR] [--shrink 200]
// Prints one line per seed; a seed that breaks conservation prints what broke and the shortest
// failing action list found, and the program exits 1. --replay plays such a list again; with
// CONSERVATION_TRACE=1 in the environment every action is printed as it is played, and the
// panels slot by slot when conservation breaks.
#include "tools/conservation/conservation.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <string>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    CLI::App app{"Plays long seeded sequences of player actions and checks that no item is lost or made"};
    std::uint64_t seed = 1;
    std::size_t seeds = 1;
    std::size_t actions = 20000;
    std::size_t budget = 200;
    std::string folder;
    std::string replay;
    app.add_option("--seed", seed, "first seed")->check(CLI::NonNegativeNumber);
    app.add_option("--seeds", seeds, "how many seeds, from the first on")->check(CLI::Range(1, 100000));
    app.add_option("--actions", actions, "actions per seed")->check(CLI::Range(1, 10000000));
    app.add_option("--shrink", budget, "plays spent shortening a failing list")->check(CLI::Range(0, 100000));
    app.add_option("--data-dir", folder, "the data folder to play in (emptied first and removed after)");
    app.add_option("--replay", replay, "play this list (as a failing run prints it) instead of generated ones");
    CLI11_PARSE(app, argc, argv);
    const std::filesystem::path dataFolder =
        folder.empty() ? std::filesystem::temp_directory_path() / ("driftwood-conservation-" + std::to_string(::getpid()))
                       : std::filesystem::path(folder);

    int status = 0;
    for (std::uint64_t s = seed; s < seed + seeds; ++s) {
        const auto started = std::chrono::steady_clock::now();
        const auto list = replay.empty() ? conservation::generate(s, actions) : conservation::decode(replay);
        const conservation::Outcome outcome = conservation::play(list, dataFolder);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("seed %llu: %zu actions, %zu frames, %zu restarts, %.1f s: %s\n",
                    static_cast<unsigned long long>(s), list.size(), outcome.frames, outcome.restarts, seconds,
                    outcome.conserved ? "conserved" : "NOT conserved");
        std::string acted;
        for (const auto& [kind, count] : outcome.acted) acted += (acted.empty() ? "" : ", ") + kind + " " + std::to_string(count);
        std::printf("  actions that moved, used or made something: %s\n", acted.c_str());
        if (!outcome.conserved) {
            status = 1;
            std::printf("  at action %zu (%s): %s\n", outcome.failedAt,
                        conservation::describe(list[outcome.failedAt]).c_str(), outcome.what.c_str());
            if (budget > 0) {
                const auto shortest = conservation::shrink(list, outcome, dataFolder, budget);
                std::printf("  shortest failing list found (%zu actions):\n%s  replay with --replay \"%s\"\n",
                            shortest.size(), conservation::describe(shortest).c_str(),
                            conservation::encode(shortest).c_str());
            }
        }
        std::fflush(stdout);
        if (!replay.empty()) break;
    }
    return status;
}
