#pragma once

// The game's diagnostic log: free text at a few levels, written to stderr. None of it is ever
// shown to the player. One switch (setEnabled) turns the whole log on or off; the level picks how
// much gets through while it is on. Lines may come from the preference store's background
// connection too, so writing is thread-safe.
//
//     dw::log::info("scene '{}' is active", name);
//     dw::log::error("no item with id {}; nothing was added", id);

#include <spdlog/fmt/fmt.h>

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

// Writes one finished line. The formatting functions below skip the formatting work entirely
// when the line would be dropped.
void write(Level level, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (shouldLog(Level::Debug)) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    if (shouldLog(Level::Info)) write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    if (shouldLog(Level::Warn)) write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    if (shouldLog(Level::Error)) write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

struct CapturedLine {
    Level level;
    std::string text;  // the message alone, without time or level decoration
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
