#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/kits/fps/vitals_listener.h"

namespace dw {
class Image;
}

namespace frontend::hud {

// The bars beside the hunger and thirst readouts: full when fed and watered, emptying as the
// need grows (the health readout fills its own bar).
class VitalBars : public dw::Component, public dw::fps::VitalsListener {
public:
    dw::Ref<dw::Image> hunger;
    dw::Ref<dw::Image> thirst;
    float maximumHunger = 100.0f;
    float maximumThirst = 100.0f;

    void onHungerChanged(float hungerPoints) override;
    void onThirstChanged(float thirstPoints) override;
};

} // namespace frontend::hud
