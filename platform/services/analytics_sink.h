#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dw {

// A parameter value of an analytics event: text, a whole number or a real number.
using AnalyticsValue = std::variant<std::string, long long, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// One custom event: "GameStarted", "PrivacyAccept", "NewGameSlot1", "2Level5" ...
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    // The value of a parameter, or nullptr.
    const AnalyticsValue* parameter(std::string_view key) const;
};

// Where the game's analytics events go. The game only sends; what a backend does with an event
// (keep it for a test, write it to a file) is its own business. Nothing is sent over a network.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // Refuses, with a log line, an event without a name or with an unnamed parameter: those
    // could never be told apart later. Returns whether the event was passed on.
    bool send(std::string_view name, AnalyticsParameters parameters = {});

    // Also shows every event passed on to one onlooker (a script checking what was sent), after
    // the backend has it. An empty function removes it.
    void setObserver(std::function<void(const AnalyticsEvent&)> observer) { m_observer = std::move(observer); }

protected:
    virtual void record(AnalyticsEvent event) = 0;

private:
    std::function<void(const AnalyticsEvent&)> m_observer;
};

} // namespace dw
