#include "frontend/hud/pickup_mode_caption.h"

#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"

namespace frontend::hud {

void PickupModeCaption::onLateUpdate() {
    // Read as the controller reads it: only "Auto" picks up by walking over.
    const int on = dw::prefs().getString("PickItemMode", "Mannual") == "Auto" ? 1 : 0;
    if (on == m_shown) return;
    if (dw::Text* words = caption.get()) {
        words->setText(on ? "Walk-over pickup: on" : "Walk-over pickup: off");
        m_shown = on;
    }
}

} // namespace frontend::hud
