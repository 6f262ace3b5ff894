#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {

class Toggle;

// Makes its toggles exclusive: at most one is on.
class ToggleGroup : public Component {
public:
    bool allowAllOff() const { return m_allowAllOff; }
    void setAllowAllOff(bool allow) { m_allowAllOff = allow; }

    // The toggles of the group that still exist, in joining order.
    std::vector<Toggle*> toggles() const;
    Toggle* activeToggle() const;

    Ref<ToggleGroup> ref() { return Ref<ToggleGroup>(this); }

private:
    friend class Toggle;
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    // Called when a member turned on: the others turn off.
    void turnedOn(Toggle& toggle);

    bool m_allowAllOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace dw
