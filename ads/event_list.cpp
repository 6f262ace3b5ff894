#include "ads/event_list.h"

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace ads {

EventList::EventList() : m_event(std::make_shared<dw::Event<>>()) {}

void EventList::addListener(std::function<void()> listener) {
    if (listener) m_event->subscribe(std::move(listener));
}

void EventList::addListener(dw::Component& target, std::function<void()> listener) {
    if (!listener) return;
    m_event->subscribe([owner = dw::Ref<dw::Component>(&target), listener = std::move(listener)] {
        if (owner) listener();
    });
}

void EventList::removeAllListeners() { m_event->clear(); }

void EventList::invoke() const {
    // Held so that a listener replacing this list's owner field cannot free it mid-call.
    const std::shared_ptr<dw::Event<>> held = m_event;
    held->raise();
}

} // namespace ads
