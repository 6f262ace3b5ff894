#include "platform/engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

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

Level fromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::trace:
    case spdlog::level::debug: return Level::Debug;
    case spdlog::level::info: return Level::Info;
    case spdlog::level::warn: return Level::Warn;
    default: return Level::Error;
    }
}

struct LogState {
    LogState()
        : stderrSink(std::make_shared<spdlog::sinks::stderr_sink_mt>()),
          fanOut(std::make_shared<spdlog::sinks::dist_sink_mt>()),
          logger("driftwood", fanOut) {
        stderrSink->set_pattern("%H:%M:%S.%e %l: %v");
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
    std::mutex quietMutex;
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
    const Level threshold = s.level;
    return s.enabled && lineLevel != Level::Off && threshold != Level::Off && lineLevel >= threshold;
}

void write(Level lineLevel, std::string_view text) {
    if (!shouldLog(lineLevel)) return;
    state().logger.log(toSpdlog(lineLevel), text);
}

class ScopedCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<CapturedLine> lines() {
        std::lock_guard lock(mutex_);
        return m_lines;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        m_lines.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        m_lines.push_back({fromSpdlog(msg.level), std::string(msg.payload.begin(), msg.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<CapturedLine> m_lines;
};

ScopedCapture::ScopedCapture(bool echoToStderr) : m_sink(std::make_shared<Sink>()), m_echo(echoToStderr) {
    LogState& s = state();
    if (!m_echo) {
        std::lock_guard lock(s.quietMutex);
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
    for (auto& line : m_sink->lines()) {
        if (line.level == wanted) texts.push_back(std::move(line.text));
    }
    return texts;
}

void ScopedCapture::clear() { m_sink->clear(); }

} // namespace dw::log
