#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Image;
class Text;
} // namespace dw

namespace frontend::hud {

// Small caps on the HUD's buttons naming the key or pad button that does the same ("I" on the
// bag, "Esc" on pause, "B" on a pad's back): shown for a keyboard or a pad, hidden in touch
// play, following the player's bindings.
class KeyHints : public dw::Component {
public:
    struct Hint {
        dw::Ref<dw::Image> cap;
        dw::Ref<dw::Text> label;
        std::string gameKey;
    };
    std::vector<Hint> hints;

protected:
    void onLateUpdate() override;
};

} // namespace frontend::hud
