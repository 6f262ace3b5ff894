#pragma once

#include <string_view>
#include <vector>

#include "platform/services/analytics_sink.h"

namespace dw {

// Keeps every event in memory, in the order sent: the headless backend that tests read.
class RecordingAnalytics : public AnalyticsSink {
public:
    const std::vector<AnalyticsEvent>& events() const { return m_events; }
    std::vector<std::string> names() const;
    // How many events of that name were sent.
    int count(std::string_view name) const;
    // The last event of that name, or nullptr.
    const AnalyticsEvent* last(std::string_view name) const;
    void clear() { m_events.clear(); }

protected:
    void record(AnalyticsEvent event) override;

private:
    std::vector<AnalyticsEvent> m_events;
};

} // namespace dw
