#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

// The most frames --frames takes: about 193 days of play at 60 frames a second.
inline constexpr std::int64_t kMaxFrames = 1'000'000'000;

struct GameOptions {
    bool headless = false;
    // Headless frames as fast as they compute instead of 60 a second (a counted run always is).
    bool fast = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> dataDir;
    std::uint64_t seed = 0;
    std::string logLevel = "info";
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<int> mission;
    std::optional<std::string> scene;
};

// Declares every command-line option; values are checked by CLI11 so a bad one fails the parse.
void describeOptions(CLI::App& cli, GameOptions& options);

} // namespace app
