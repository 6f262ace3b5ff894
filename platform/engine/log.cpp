/*
 * Filters each line by a switch and a level, then hands it to one spdlog logger whose single sink
 * fans out to stderr, the log file if one is open, and any live captures. All of them hang off one
 * shared LogState, made on first use. The switch and level are atomics, while the file pointer and
 * the count of quiet captures each have their own mutex. The file and the captures join and leave
 * the fan-out at run time, so the logger itself is never rebuilt.
 */
#include "platform/engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

namespace dw::log {

namespace {

constexpr std::array<std::pair<std::string_view, Level>, 5> kLevelNames{{
    {"debug", Level::Debug},
    {"info", Level::Info},
    {"warn", Level::Warn},
    {"error", Level::Error},
    {"off", Level::Off},
}};

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    case Level::Off: break;
    }
    return spdlog::level::off;
}

// Not an exact inverse of toSpdlog(): trace folds into Debug, and whatever is above warn, critical
// included, becomes Error.
Level fromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::trace:
    case spdlog::level::debug: return Level::Debug;
    case spdlog::level::info: return Level::Info;
    case spdlog::level::warn: return Level::Warn;
    default: return Level::Error;
    }
}

// " (gameplay/game_controller.cpp:42)" after the message of a line that knows its place.
class WhereFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& out) override {
        // A line written without a place adds nothing here, not even the leading space.
        if (msg.source.empty()) return;
        fmt::format_to(std::back_inserter(out), " ({}:{})", msg.source.filename, msg.source.line);
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<WhereFlag>(); }
};

std::unique_ptr<spdlog::formatter> lineFormat(const char* pattern) {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be added before set_pattern(), which compiles the pattern at once and looks up
    // '*' among the flags known by then.
    formatter->add_flag<WhereFlag>('*').set_pattern(pattern);
    return formatter;
}

// driftwood.log in one folder, with the files of earlier runs moved up a number. Opened with
// close-on-exec, so a program the game starts (the browser) never holds it.
class RotatingFile final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit RotatingFile(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~RotatingFile() override {
        if (m_file) std::fclose(m_file);
    }

    // Empty when the file is open, else why not.
    std::string open() {
        // This is the mutex base_sink holds around sink_it_(). rotateAndOpen() takes no lock
        // itself, because sink_it_() calls it with the mutex already held and locking again would
        // deadlock.
        std::lock_guard lock(mutex_);
        return rotateAndOpen();
    }
    std::filesystem::path path() const { return m_folder / "driftwood.log"; }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Null after a failed open or rotation; the line is then skipped here while the other
        // sinks still get it.
        if (!m_file) return;
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        std::fwrite(line.data(), 1, line.size(), m_file);
        m_bytes += line.size();
        // Tested after the write, so a line is never split between two files and a file may pass
        // the limit by its last line. Exactly 8388608 bytes does not rotate yet; the next byte
        // does.
        if (m_bytes > kLogFileBytes) rotateAndOpen();
    }
    void flush_() override {
        if (m_file) std::fflush(m_file);
    }

private:
    std::filesystem::path numbered(int n) const {
        return n == 0 ? path() : m_folder / ("driftwood." + std::to_string(n) + ".log");
    }

    std::string rotateAndOpen() {
        if (m_file) std::fclose(m_file);
        m_file = nullptr;
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        if (error) return "cannot make the log folder " + m_folder.string() + ": " + error.message();
        // With five files kept, driftwood.4.log is removed, then 3 becomes 4, 2 becomes 3, 1
        // becomes 2 and the live file becomes 1. Counting down frees each target name first;
        // counting up would overwrite the next older file.
        std::filesystem::remove(numbered(kLogFilesKept - 1), error);
        for (int n = kLogFilesKept - 2; n >= 0; --n) {
            if (std::filesystem::exists(numbered(n), error)) std::filesystem::rename(numbered(n), numbered(n + 1), error);
        }
        m_file = std::fopen(path().c_str(), "we");  // e: close-on-exec
        m_bytes = 0;
        if (!m_file) return "cannot write " + path().string() + ": " + std::generic_category().message(errno);
        // A line at a time, so a run that ends in a crash leaves every line before it.
        std::setvbuf(m_file, nullptr, _IOLBF, 0);
        return {};
    }

    std::filesystem::path m_folder;
    std::FILE* m_file = nullptr;
    std::uintmax_t m_bytes = 0;
};

// fanOut must stay declared before logger: members are built in declaration order, and the logger
// is built from fanOut.
struct LogState {
    LogState()
        : stderrSink(std::make_shared<spdlog::sinks::stderr_sink_mt>()),
          fanOut(std::make_shared<spdlog::sinks::dist_sink_mt>()),
          logger("driftwood", fanOut) {
        stderrSink->set_formatter(lineFormat("%H:%M:%S.%e %l: %v%*"));
        fanOut->add_sink(stderrSink);
        // Our own switch and level decide; the logger passes whatever reaches it.
        logger.set_level(spdlog::level::trace);
        logger.flush_on(spdlog::level::err);
    }

    std::atomic<bool> enabled{true};
    std::atomic<Level> level{Level::Info};
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> fanOut;
    spdlog::logger logger;
    // Guards file below, for openFile(), closeFile() and filePath().
    std::mutex fileMutex;
    std::shared_ptr<RotatingFile> file;
    std::mutex quietMutex;
    // Open captures that silence stderr; guarded by quietMutex.
    int quietCaptures = 0;
};

// Never destroyed: code running in static destructors may still log.
LogState& state() {
    static LogState* instance = new LogState;
    return *instance;
}

} // namespace

std::optional<Level> parseLevel(std::string_view text) {
    for (const auto& [name, level] : kLevelNames) {
        if (name == text) return level;
    }
    return std::nullopt;
}

std::string_view levelName(Level level) {
    for (const auto& [name, value] : kLevelNames) {
        if (value == level) return name;
    }
    return "off";
}

void setEnabled(bool enabled) { state().enabled = enabled; }
bool isEnabled() { return state().enabled; }

void setLevel(Level level) { state().level = level; }

bool setLevel(std::string_view text) {
    const auto parsed = parseLevel(text);
    if (!parsed) return false;
    setLevel(*parsed);
    return true;
}

Level level() { return state().level; }

bool shouldLog(Level lineLevel) {
    const LogState& s = state();
    // Read once, so both comparisons below see the same level even if another thread changes it
    // meanwhile.
    const Level threshold = s.level;
    // Levels compare in declaration order: at threshold Warn, Info is dropped and Error passes.
    // Off is the highest value, so without its own test a line marked Off would pass every
    // threshold.
    return s.enabled && lineLevel != Level::Off && threshold != Level::Off && lineLevel >= threshold;
}

void write(Level lineLevel, std::string_view text, const SourcePlace* where) {
    if (!shouldLog(lineLevel)) return;
    if (where) {
        // WhereFlag and the capture sink read only the file and line, so the function name stays
        // empty.
        const spdlog::source_loc place{where->file, static_cast<int>(where->line), ""};
        state().logger.log(place, toSpdlog(lineLevel), text);
    } else {
        state().logger.log(toSpdlog(lineLevel), text);
    }
}

std::filesystem::path defaultFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // An empty or relative value is passed over in favour of $HOME.
    if (state && std::filesystem::path(state).is_absolute()) return std::filesystem::path(state) / "driftwood";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "state" / "driftwood";
    return {};
}

std::string openFile(const std::filesystem::path& folder) {
    if (folder.empty()) return "no folder for the log file ($XDG_STATE_HOME and $HOME are not set)";
    LogState& s = state();
    // Closed before the new file is opened, so rotation in the same folder moves up a finished
    // file. It must also come before the lock below, since closeFile() takes fileMutex itself. If
    // opening then fails, no log file is left in use.
    closeFile();
    auto file = std::make_shared<RotatingFile>(folder);
    file->set_formatter(lineFormat("%Y-%m-%d %H:%M:%S.%e %l: %v%*"));
    if (std::string why = file->open(); !why.empty()) return why;
    std::lock_guard lock(s.fileMutex);
    s.file = file;
    s.fanOut->add_sink(file);
    return {};
}

std::filesystem::path filePath() {
    LogState& s = state();
    std::lock_guard lock(s.fileMutex);
    return s.file ? s.file->path() : std::filesystem::path();
}

void closeFile() {
    LogState& s = state();
    std::lock_guard lock(s.fileMutex);
    if (!s.file) return;
    // Leaving the fan-out first means no new line reaches the sink while it is flushed and let go;
    // its destructor closes the file.
    s.fanOut->remove_sink(s.file);
    s.file->flush();
    s.file.reset();
}

class ScopedCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<CapturedLine> lines() {
        std::lock_guard lock(mutex_);
        // A copy made under the lock, so the caller can walk it while other threads go on logging.
        return m_lines;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        m_lines.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string where;
        if (!msg.source.empty()) where = std::string(msg.source.filename) + ":" + std::to_string(msg.source.line);
        // The payload is the message before any formatter has run, which is why it has no time or
        // level in it.
        m_lines.push_back({fromSpdlog(msg.level), std::string(msg.payload.begin(), msg.payload.end()), std::move(where)});
    }
    void flush_() override {}

private:
    std::vector<CapturedLine> m_lines;
};

ScopedCapture::ScopedCapture(bool echoToStderr) : m_sink(std::make_shared<Sink>()), m_echo(echoToStderr) {
    LogState& s = state();
    if (!m_echo) {
        std::lock_guard lock(s.quietMutex);
        // Only the first quiet capture silences stderr and only the last one to close restores it:
        // with two nested, the count goes 1, 2, 1, 0. An echoing capture opened inside a quiet one
        // does not bring stderr back.
        if (s.quietCaptures++ == 0) s.stderrSink->set_level(spdlog::level::off);
    }
    s.fanOut->add_sink(m_sink);
}

ScopedCapture::~ScopedCapture() {
    LogState& s = state();
    s.fanOut->remove_sink(m_sink);
    if (!m_echo) {
        std::lock_guard lock(s.quietMutex);
        if (--s.quietCaptures == 0) s.stderrSink->set_level(spdlog::level::trace);
    }
}

std::vector<CapturedLine> ScopedCapture::lines() const { return m_sink->lines(); }

std::vector<std::string> ScopedCapture::linesAt(Level wanted) const {
    std::vector<std::string> texts;
    // lines() returns a copy, so moving the texts out leaves the recorded lines intact.
    for (auto& line : m_sink->lines()) {
        if (line.level == wanted) texts.push_back(std::move(line.text));
    }
    return texts;
}

void ScopedCapture::clear() { m_sink->clear(); }

} // namespace dw::log
