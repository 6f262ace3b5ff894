/*
 * Keeps each recorded event in memory, in arrival order, and answers queries by scanning that
 * list.
 */
#include "platform/services/recording_analytics.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace dw {

std::vector<std::string> RecordingAnalytics::names() const {
    std::vector<std::string> out;
    out.reserve(m_events.size());
    for (const auto& event : m_events) out.push_back(event.name);
    return out;
}

int RecordingAnalytics::count(std::string_view name) const {
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), [&](const auto& e) { return e.name == name; }));
}

// Searches from the newest event back: after A, B, A, asking for A finds the third. The result
// points at the stored event, not a copy.
const AnalyticsEvent* RecordingAnalytics::last(std::string_view name) const {
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

void RecordingAnalytics::record(AnalyticsEvent event) {
    log::debug("analytics: {}", event.name);
    m_events.push_back(std::move(event));
}

} // namespace dw
