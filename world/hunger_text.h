#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/kits/fps/vitals_listener.h"
#include "platform/ui/text.h"

// The hunger readout. The player pushes hunger points (0 fed, 100 starving); the readout shows
// and stores the fullness, 100 minus them, under "Hunger" + slot.
class HungerText : public dw::Component, public dw::fps::VitalsListener {
public:
    // Written by the player, already rounded and within its range, before HungerUpdate().
    float hungerGui = 0.0f;
    float oldHungerGui = -512.0f;
    dw::Colour textColor = dw::kWhite;
    dw::Ref<dw::Text> uiTextComponent;
    // Further readouts of the same value, such as the one in the inventory panel.
    dw::Ref<dw::Text> HungerInv;
    dw::Ref<dw::Text> HungerInv2;

    void HungerUpdate();

    void onHungerChanged(float hungerPoints) override;

protected:
    void onCreate() override;
};
