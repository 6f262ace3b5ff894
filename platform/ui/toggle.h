#pragma once

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"

namespace dw {

class ToggleGroup;

// An on/off switch flipped by a primary-button click. Its checkmark object, when set, is shown
// exactly while the toggle is on. In a group, turning one on turns the others off, and a click
// on the one that is on does nothing unless the group allows all off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    // Raises onValueChanged when the state changed.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return m_group.get(); }
    void setGroup(ToggleGroup* group);
    SceneObject* checkmark() const { return m_checkmark.get(); }
    void setCheckmark(SceneObject* checkmark);

    void onPointerClick(const PointerEvent& event) override;

private:
    void assign(bool on, bool notify);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<SceneObject> m_checkmark;
};

} // namespace dw
