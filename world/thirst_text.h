#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/kits/fps/vitals_listener.h"
#include "platform/ui/text.h"

// The thirst readout. The player pushes thirst points (0 watered, 100 parched); the readout shows
// and stores the fullness, 100 minus them, under "Thirst" + slot.
class ThirstText : public dw::Component, public dw::fps::VitalsListener {
public:
    // Written by the player, already rounded and within its range, before UpdateThirst().
    float thirstGui = 0.0f;
    float oldThirstGui = -512.0f;
    dw::Colour textColor = dw::kWhite;
    dw::Ref<dw::Text> uiTextComponent;
    dw::Ref<dw::Text> ThirstInv;
    dw::Ref<dw::Text> ThirstInv2;

    void UpdateThirst();

    void onThirstChanged(float thirstPoints) override;

protected:
    void onCreate() override;
};
