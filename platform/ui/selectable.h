#pragma once

#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dw {

class Graphic;

// The base of the controls (button, slider, toggle, drop-down list): an interactable flag, and a
// tint the renderer multiplies into the control's own graphic while it cannot be used.
class Selectable : public Component {
public:
    static constexpr Colour kDefaultDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    // The own flag, the enabled state and the hit-test groups above together.
    bool isInteractable() const;

    const Colour& disabledTint() const { return m_disabledTint; }
    void setDisabledTint(const Colour& tint) { m_disabledTint = tint; }
    // White while usable, the disabled tint otherwise.
    Colour currentTint() const { return isInteractable() ? kWhite : m_disabledTint; }
    // The graphic the tint applies to: the first graphic on this object, or nullptr.
    Graphic* targetGraphic() const;

private:
    bool m_interactable = true;
    Colour m_disabledTint = kDefaultDisabledTint;
};

} // namespace dw
