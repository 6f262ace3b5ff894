#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Slider;
class World;
} // namespace dw

namespace frontend {

// How the window draws, a global key of the preference store: "RenderScale" (float), the share of
// the window's pixels the world is drawn at before it is stretched over the window (the interface
// stays sharp). Slow machines gain most at half; a read value is taken as the nearest choice.
struct DisplaySettings {
    static constexpr std::array<float, 3> kRenderScales{0.5f, 0.75f, 1.0f};

    float renderScale = 1.0f;

    static DisplaySettings load();
    void store() const;
    void apply(dw::World& world) const;
    // The index in kRenderScales nearest to a scale (the full scale for one that is not a number).
    static int choiceOf(float scale);
};

// The render-scale control of the settings: a slider of whole numbers over the choices (0 = the
// smallest), showing the stored one whenever it shows; a change is stored and applied at once.
class RenderScaleChoice : public dw::Component {
public:
    dw::Ref<dw::Slider> slider;

    void changed();

protected:
    void onEnable() override;
};

} // namespace frontend
