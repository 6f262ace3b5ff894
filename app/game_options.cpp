/*
 * Binds command-line options to fields of GameOptions, so CLI11 writes parsed values straight into
 * the caller's struct, which must still exist when the parse runs. An option left out leaves its
 * field at the default set in the struct. A check accepts a value by returning an empty string and
 * refuses it with a message, which becomes a parse error.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>
#include <string>

#include "platform/engine/log.h"

namespace app {

namespace {

// A whole number from 0 to max written in plain digits: no sign, no spaces, nothing after it.
template <class Number>
CLI::Validator wholeNumberUpTo(Number max, std::string what) {
    return CLI::Validator(
        [max, what](std::string& text) {
            Number value = 0;
            // Digits are tested separately because from_chars takes a minus sign for a signed
            // Number, and -5 would then pass the max test.
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // A number too large for Number sets ec, so it is refused rather than wrapped;
            // 1000000001 frames fits the type but fails the max test.
            const bool whole = digits && ec == std::errc() && end == text.data() + text.size() && value <= max;
            return whole ? std::string() : "expects " + what + ", a whole number from 0 to " + std::to_string(max) + ", not '" + text + "'";
        },
        "");
}

} // namespace

void describeOptions(CLI::App& cli, GameOptions& options) {
    cli.set_version_flag("--version", std::string("driftwood ") + DRIFTWOOD_VERSION);
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window (tests, scripts, servers)");
    cli.add_option("--frames", options.frames, "Step N frames as fast as they compute, then exit 0")
        ->check(wholeNumberUpTo(kMaxFrames, "a number of frames"));
    cli.add_flag("--fast", options.fast, "Headless: step frames as fast as they compute, not 60 a second");
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and settings (default $XDG_DATA_HOME/driftwood)");
    cli.add_option("--seed", options.seed, "Seed of the random source; a seed gives the same headless run")
        ->check(wholeNumberUpTo(std::numeric_limits<std::uint64_t>::max(), "a seed"));
    cli.add_option("--script", options.script, "Run an automation script against the live game (in the window unless --headless)")
        ->check(CLI::ExistingFile);
    cli.add_option("--mission", options.mission, "Developer: store this mission number in the slot before the game starts")
        ->check(CLI::Range(0, 25));
    // Needs the handle returned for --headless above; giving both options then fails the parse.
    cli.add_option("--screenshot", options.screenshot, "Write the last rendered frame to FILE as a PNG (with --frames)")
        ->excludes(headless);
    cli.add_option("--scene", options.scene, "Start in this scene instead of the first one (GamePlay, Sandbox)");
    cli.add_option("--log-level", options.logLevel, "debug, info, warn, error or off")
        ->check([](const std::string& level) {
            return dw::log::parseLevel(level) ? std::string() : "unknown log level '" + level + "'";
        });
}

} // namespace app
