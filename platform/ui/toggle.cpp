/*
 * Keeps a toggle's state, checkmark and group in step. Clicks and both setters end in assign,
 * which stores the state, updates the mark, lets the group turn the others off and raises the
 * event last.
 */
#include "platform/ui/toggle.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/toggle_group.h"

namespace dw {

void Toggle::assign(bool on, bool notify) {
    if (on == m_isOn) return;
    m_isOn = on;
    if (SceneObject* mark = m_checkmark.get()) mark->setActive(on);
    // The others turn off through setIsOn, so their events are raised before this one's, and even
    // when notify is false.
    if (on) {
        if (ToggleGroup* g = m_group.get()) g->turnedOn(*this);
    }
    if (notify) onValueChanged.raise(m_isOn);
}

void Toggle::setIsOn(bool on) { assign(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { assign(on, false); }

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get()) old->leave(*this);
    m_group = group ? group->ref() : Ref<ToggleGroup>();
    if (group) {
        group->join(*this);
        // A toggle that is already on when it joins wins over the member that was on.
        if (m_isOn) group->turnedOn(*this);
    }
}

void Toggle::setCheckmark(SceneObject* checkmark) {
    m_checkmark = checkmark;
    if (checkmark) checkmark->setActive(m_isOn);
}

void Toggle::onPointerClick(const PointerEvent& event) {
    if (!event.isPrimary() || !isInteractable()) return;
    ToggleGroup* g = m_group.get();
    if (m_isOn && g && !g->allowAllOff()) return;
    setIsOn(!m_isOn);
}

} // namespace dw
