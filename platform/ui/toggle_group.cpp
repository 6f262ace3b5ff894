/*
 * Holds the member toggles and turns the rest off when one turns on. An entry whose toggle is gone
 * is skipped on reading and dropped at the next join or leave.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace dw {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> alive;
    for (const auto& t : m_toggles) {
        if (Toggle* toggle = t.get()) alive.push_back(toggle);
    }
    return alive;
}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles()) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::join(Toggle& toggle) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [&](const Ref<Toggle>& t) { return t.get() == &toggle; })) {
        m_toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::leave(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    // toggles() returns a new list, so a listener that joins or leaves the group meanwhile does
    // not disturb the loop. setIsOn(false) does not lead back here, as assign reports only turning
    // on.
    for (Toggle* t : toggles()) {
        if (t != &toggle) t->setIsOn(false);
    }
}

} // namespace dw
