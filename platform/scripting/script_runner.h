#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace dw {

class RecordingAudioBackend;
class World;

// A local date and time, as `clock set` gives it.
struct ScriptClock {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// What a script run needs from the program around it.
struct ScriptHooks {
    // `slot N`: sets the active save slot. The game installs its own setter; without one the
    // command is a script error.
    std::function<void(int)> setSlot;
    // `clock set`: holds the local clock that the menu and the stations read at this moment.
    // Without one the command is a script error.
    std::function<void(const ScriptClock&)> setClock;
    // Runs one frame. Unset: the world steps by the headless frame time. A windowed run pumps
    // its window here, so the frame is drawn and the desktop's input is read.
    std::function<void()> frame;
    // `screenshot FILE`: writes the last drawn frame as a PNG; false, with why, when it cannot.
    // Unset (a headless run): the command is a script error.
    std::function<bool(const std::string& file, std::string& why)> screenshot;
    // The audio output that writes down what plays, for `expect sound`; nullptr when the sounds
    // go to a real device, where the command is a script error.
    const RecordingAudioBackend* sounds = nullptr;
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
