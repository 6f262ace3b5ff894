#pragma once

#include "platform/engine/component.h"
#include "platform/kits/fps/vitals_listener.h"

// Splashes the blood overlay when the player is hurt: the harder the blow, the more blood, and it
// glides away again. A rise in health (eating, healing) shows nothing.
class BloodOnDamage : public dw::Component, public dw::fps::VitalsListener {
public:
    float leastAmount = 0.35f;  // what any blow shows
    float fullAt = 40.0f;       // hit points of a blow that shows the whole overlay

    void onHealthChanged(float hitPoints) override;

private:
    float m_last = -1.0f;  // the health told last; below 0 before the first push
};
