#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Text;
}

namespace frontend::hud {

// Says in words what the pickup-mode light's colour says: whether stacks are taken by walking
// over them ("Auto") or by the button and E.
class PickupModeCaption : public dw::Component {
public:
    dw::Ref<dw::Text> caption;

protected:
    void onLateUpdate() override;

private:
    int m_shown = -1;  // 1 walk-over pickup on, 0 off, -1 not yet written
};

} // namespace frontend::hud
