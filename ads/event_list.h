#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/engine/event.h"

namespace dw {
class Component;
}

namespace ads {

// A list of argument-free listeners filled in by the scene builders: what happens when an advert
// reports something, or what a rewarded offer pays. Copies share one list, so assigning one
// field from another hands over the list itself, not a snapshot of it.
class EventList {
public:
    EventList();

    void addListener(std::function<void()> listener);
    // Skipped, silently, once target has been destroyed: a list may outlive the scene that
    // filled it.
    void addListener(dw::Component& target, std::function<void()> listener);
    void removeAllListeners();

    // Calls every listener in the order they were added.
    void invoke() const;

    bool empty() const { return m_event->empty(); }
    bool sharesListWith(const EventList& other) const { return m_event == other.m_event; }

private:
    std::shared_ptr<dw::Event<>> m_event;
};

} // namespace ads
