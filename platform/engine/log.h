#pragma once

// The game's diagnostic log: free text at a few levels, written to stderr and, once openFile()
// is called, to a log file. None of it is ever shown to the player. One switch (setEnabled) turns
// the whole log on or off; the level picks how much gets through while it is on. Lines may come
// from the preference store's background connection too, so writing is thread-safe.
//
//     dw::log::info("scene '{}' is active", name);
//     dw::log::warn("no item with id {}; nothing was added", id);
//
// Three tiers of trouble, each its own form:
// - our own bug (a broken precondition, a state that cannot happen): assert, not a log line;
// - bad input the game survives (a damaged save, a wrong option, a file of the wrong shape):
//   warn() or error(), saying what failed and what was kept instead;
// - broken shipped content (a data asset the game cannot be right with): contentError(), loud,
//   naming the file and the entry at fault.
// Lines of warn(), error() and contentError() carry the source file and line they come from.

#include <spdlog/fmt/fmt.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw::log {

enum class Level { Debug, Info, Warn, Error, Off };

// "debug", "info", "warn", "error" or "off"; nullopt for any other text.
std::optional<Level> parseLevel(std::string_view text);
std::string_view levelName(Level level);

// The log switch. While it is off nothing is written, whatever the level.
void setEnabled(bool enabled);
bool isEnabled();

// Lines below the level are dropped. The text form returns false, and keeps the level, for an
// unknown name so the command line can reject it.
void setLevel(Level level);
bool setLevel(std::string_view text);
Level level();

// True when a line at this level would be written now.
bool shouldLog(Level level);

// The place in the code a line comes from. std::source_location would do, but the fuzzers'
// compiler (clang 14) cannot build libstdc++ 12's; the builtins behind it serve both compilers.
struct SourcePlace {
    const char* file = "";
    unsigned line = 0;
    // As a default argument, the place of the call.
    static constexpr SourcePlace here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
};

// Writes one finished line, with the place in the code it comes from when given. The formatting
// functions below skip the formatting work entirely when the line would be dropped.
void write(Level level, std::string_view text, const SourcePlace* where = nullptr);

// A format string together with the place of the call that gave it.
template <class... Args>
struct Located {
    template <class Text>
    consteval Located(const Text& text, SourcePlace where = SourcePlace::here()) : format(text), where(where) {}
    fmt::format_string<Args...> format;
    SourcePlace where;
};

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (shouldLog(Level::Debug)) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    if (shouldLog(Level::Info)) write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(Located<std::type_identity_t<Args>...> format, Args&&... args) {
    if (shouldLog(Level::Warn)) {
        write(Level::Warn, fmt::format(format.format, std::forward<Args>(args)...), &format.where);
    }
}

template <class... Args>
void error(Located<std::type_identity_t<Args>...> format, Args&&... args) {
    if (shouldLog(Level::Error)) {
        write(Level::Error, fmt::format(format.format, std::forward<Args>(args)...), &format.where);
    }
}

// Broken shipped content: "broken content: <file>, <entry>: <message>", at the error level.
// entry names the record at fault ("weapon 3 (\"Bow\")", "Items[2].itemID").
template <class... Args>
void contentError(std::string_view file, std::string_view entry, Located<std::type_identity_t<Args>...> format,
                  Args&&... args) {
    if (shouldLog(Level::Error)) {
        write(Level::Error,
              fmt::format("broken content: {}, {}: {}", file, entry, fmt::format(format.format, std::forward<Args>(args)...)),
              &format.where);
    }
}

// Every line from now on also goes to folder/driftwood.log. The files of earlier runs move up one
// (driftwood.1.log is the run before), kLogFilesKept in all; a file that grows past
// kLogFileBytes during a run moves up too. Empty on success, else why the file could not be
// opened (the log stays on stderr).
// $XDG_STATE_HOME/driftwood, else ~/.local/state/driftwood; empty when neither is known.
std::filesystem::path defaultFolder();
inline constexpr int kLogFilesKept = 5;
inline constexpr std::uintmax_t kLogFileBytes = 8u << 20;
std::string openFile(const std::filesystem::path& folder);
// The file the log is written to; empty before openFile() or after closeFile().
std::filesystem::path filePath();
void closeFile();

struct CapturedLine {
    Level level;
    std::string text;   // the message alone, without time or level decoration
    std::string where;  // "gameplay/game_controller.cpp:42" for the error tiers, else empty
};

// Records every line written while it lives, for tests that check what was reported. Lines that
// the switch or the level drop are not recorded, exactly as they would not reach stderr. While a
// capture is open stderr stays quiet unless echo is asked for, so expected errors do not clutter
// test output. Captures may nest; each records the lines written during its own life.
class ScopedCapture {
public:
    explicit ScopedCapture(bool echoToStderr = false);
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    std::vector<CapturedLine> lines() const;
    // The captured lines at one level, in the order they were written.
    std::vector<std::string> linesAt(Level level) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
    bool m_echo;
};

} // namespace dw::log
