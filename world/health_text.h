#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/kits/fps/vitals_listener.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The health readout: a percentage text on its own object and up to two fill bars. The player
// component pushes its rounded hit points in; each change is shown and stored under "Health" +
// slot, so a reloaded slot starts where the readout left off.
class HealthText : public dw::Component, public dw::fps::VitalsListener {
public:
    // Written by the player before HealthUpdate().
    float healthGui = 0.0f;
    // -512 never comes from the player, so the first push always refreshes.
    float oldHealthGui = -512.0f;
    dw::Colour textColor = dw::kWhite;
    // Off: a negative value shows as dead ("0", empty bars) and stores full health.
    bool showNegativeHP = true;
    dw::Ref<dw::Text> guiTextComponent;
    dw::Ref<dw::Image> HealthBar;
    dw::Ref<dw::Image> HealthBar2;

    // Shows and stores healthGui if it changed since the last call.
    void HealthUpdate();

    void onHealthChanged(float hitPoints) override;

protected:
    void onCreate() override;

private:
    void setBars(float fill);
};
