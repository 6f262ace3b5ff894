#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class HitTestGroup;
}

namespace dw::touch {

// Keeps an on-screen control out of sight and out of the pointer's way while the player uses a
// keyboard, mouse or pad, and brings it back at the first touch. The control stays active all the
// while, so whatever watches it (a tutorial step, the game's own showing and hiding) goes on as on
// a phone. Uses the hit-test group on its object, adding one when there is none.
class TouchOnly : public Component {
protected:
    void onCreate() override;
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    void apply();
    Ref<HitTestGroup> m_group;
};

} // namespace dw::touch
