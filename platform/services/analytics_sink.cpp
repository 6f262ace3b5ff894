/*
 * Checks an event before handing it to the backend's record(); a refused one reaches neither
 * record() nor the observer.
 */
#include "platform/services/analytics_sink.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace dw {

const AnalyticsValue* AnalyticsEvent::parameter(std::string_view key) const {
    // A linear search in sending order, so with duplicate keys the first one wins.
    for (const auto& [name, value] : parameters) {
        if (name == key) return &value;
    }
    return nullptr;
}

bool AnalyticsSink::send(std::string_view name, AnalyticsParameters parameters) {
    if (name.empty()) {
        log::error("analytics: an event without a name was dropped; give every event a name");
        return false;
    }
    const bool unnamed = std::any_of(parameters.begin(), parameters.end(), [](const auto& p) { return p.first.empty(); });
    if (unnamed) {
        log::error("analytics: event '{}' has a parameter without a name and was dropped", name);
        return false;
    }
    AnalyticsEvent event{std::string(name), std::move(parameters)};
    if (m_observer) {
        // The event is moved into record() below, so the observer needs a copy taken beforehand;
        // without an observer that copy is saved.
        const AnalyticsEvent seen = event;
        record(std::move(event));
        m_observer(seen);
    } else {
        record(std::move(event));
    }
    return true;
}

} // namespace dw
