/*
 * Turns each analytics event into a line of JSON and appends it to a log file. The constructor
 * opens the file once, and record() then checks the stream before building, writing and flushing a
 * line. The stream's error flag and m_reported work together: the flag stops further writing, and
 * m_reported limits the log to one message.
 */
#include "platform/services/file_analytics.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace dw {
namespace {

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Visiting the variant keeps the value's own type, so numbers are written as JSON numbers and not
// as quoted text.
nlohmann::json toJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

} // namespace

FileAnalytics::FileAnalytics(const std::filesystem::path& dataDir) : m_path(dataDir / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // Append mode keeps the lines of earlier runs.
    m_file.reset(std::fopen(m_path.c_str(), "abe")); // "e": close-on-exec
    if (!m_file) {
        log::error("analytics: cannot write {}; this run's events are dropped", m_path.string());
        m_reported = true;
    }
}

void FileAnalytics::record(AnalyticsEvent event) {
    if (!writable()) {
        // A failed write is noticed here, at the next event, because the stream's error flag stays
        // set.
        if (!m_reported) log::error("analytics: writing {} failed; this run's further events are dropped", m_path.string());
        m_reported = true;
        return;
    }
    nlohmann::json line = {{"event", event.name}, {"number", ++m_written}, {"time", utcNow()}};
    if (!event.parameters.empty()) {
        auto& parameters = line["parameters"] = nlohmann::json::object();
        // Assigning by key means that a repeated parameter name keeps its last value.
        for (const auto& [key, value] : event.parameters) parameters[key] = toJson(value);
    }
    // Names come from the game but may hold anything; replacing bad UTF-8 keeps every line JSON.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::fwrite(text.data(), 1, text.size(), m_file.get());
    std::fflush(m_file.get());
}

} // namespace dw
