#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dw::test {

// Records what is logged while it exists, next to the normal output.
class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    LogCapture() : m_sink(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(m_sink); }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(m_sink->linesMutex);
        return m_sink->lines;
    }
    int count(spdlog::level::level_enum level) const {
        auto all = lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Line& l) { return l.level == level; }));
    }
    std::string errors() const {
        std::string text;
        for (const Line& line : lines()) {
            if (line.level == spdlog::level::err) {
                text += line.text + "\n";
            }
        }
        return text;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard lock(linesMutex);
            lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
        }
        void flush_() override {}
        mutable std::mutex linesMutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<Sink> m_sink;
};

} // namespace dw::test
