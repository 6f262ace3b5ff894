#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace dw {

class World;

// What a script run needs from the program around it.
struct ScriptHooks {
    // `slot N`: sets the active save slot. The game installs its own setter; without one the
    // command is a script error.
    std::function<void(int)> setSlot;
    // Where dumps go, and where failures and script errors are reported. nullptr: stdout/stderr.
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
};

// How a run ended; the values are the process exit codes of `driftwood --script`.
enum class ScriptResult : int {
    Passed = 0,       // every line ran and every expectation held
    Failed = 1,       // an expectation did not hold (file, line, expected and actual reported)
    ScriptError = 2,  // unknown command, bad arguments, a path naming no object, unreadable file
};

// Runs a line-based automation script (docs/scripting.md) against a live world: loads scenes,
// steps frames and game time, drives the pointer through the interface hit testing and the keys,
// sets and checks preferences, and checks objects. It stops at the first failed expectation or
// script error. Returns the exit code.
int runScript(World& world, const std::filesystem::path& file, const ScriptHooks& hooks = {});
// The same for a script held in memory; fileName is what reports call it.
int runScriptText(World& world, std::string_view text, std::string_view fileName, const ScriptHooks& hooks = {});

} // namespace dw
