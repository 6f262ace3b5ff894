/*
 * Hands one value to the registered readouts. The push methods differ only in the callback they
 * name and share one loop, which first drops entries whose owner is gone.
 */
#include "platform/kits/fps/vitals_listener.h"

#include <algorithm>

namespace dw::fps {

void VitalsListeners::add(Component& owner, VitalsListener& listener) {
    // Keeps a listener listed once; one that joins again moves to the end of the order.
    remove(listener);
    m_entries.push_back({Ref<Component>(&owner), &listener});
}

void VitalsListeners::remove(const VitalsListener& listener) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.listener == &listener; });
}

template <class Fn>
void VitalsListeners::each(Fn&& fn) {
    std::erase_if(m_entries, [](const Entry& e) { return !e.owner; });
    // A listener may add or remove listeners while it is told; work on a copy of the list.
    const std::vector<Entry> current = m_entries;
    for (const Entry& e : current) {
        // Checked again because a listener told earlier in this round may have destroyed this
        // one's component.
        if (e.owner) fn(*e.listener);
    }
}

void VitalsListeners::pushHealth(float value) {
    each([&](VitalsListener& l) { l.onHealthChanged(value); });
}

void VitalsListeners::pushHunger(float value) {
    each([&](VitalsListener& l) { l.onHungerChanged(value); });
}

void VitalsListeners::pushThirst(float value) {
    each([&](VitalsListener& l) { l.onThirstChanged(value); });
}

void VitalsListeners::pushStamina(float value) {
    each([&](VitalsListener& l) { l.onStaminaChanged(value); });
}

} // namespace dw::fps
