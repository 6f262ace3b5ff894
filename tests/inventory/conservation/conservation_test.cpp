// Seeded runs of player actions through the pointer and the keys, with scene reloads and program
// restarts on one data folder: no item is ever lost or made, frame after frame. A failing seed
// prints itself and the shortest failing action list found; tools/conservation runs longer.
#include "tools/conservation/conservation.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr std::size_t kActionsPerSeed = 600;

class Conservation : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Conservation, APlayOfSixHundredActionsLosesAndMakesNothing) {
    const std::uint64_t seed = GetParam();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("driftwood-conservation-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(seed));
    const auto actions = conservation::generate(seed, kActionsPerSeed);
    const conservation::Outcome outcome = conservation::play(actions, folder);
    if (!outcome.conserved) {
        const auto shortest = conservation::shrink(actions, outcome, folder, 60);
        FAIL() << "seed " << seed << ", action " << outcome.failedAt << " ("
               << conservation::describe(actions[outcome.failedAt]) << "): " << outcome.what
               << "\nshortest failing list found (" << shortest.size() << " actions):\n"
               << conservation::describe(shortest) << "replay with --replay \"" << conservation::encode(shortest)
               << "\"";
    }
    EXPECT_GT(outcome.restarts, 0u) << "seed " << seed << " never restarted the program";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Conservation, ::testing::Values(1u, 2u, 3u, 4u, 5u));

} // namespace
