/*
 * Animates a picture upwards while fading it out, then deactivates its object. onCreate stores the
 * resting position once, onEnable restarts the flight from there, and onUpdate advances it by game
 * time.
 */
#include "gameplay/pickup_flight.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

void PickupFlight::onCreate() {
    if (const auto* rect = object().getComponent<dw::LayoutRect>()) m_start = rect->anchoredPosition();
}

void PickupFlight::onEnable() {
    m_elapsed = 0.0f;
    place(0.0f);
}

void PickupFlight::onUpdate() {
    m_elapsed += world().time().deltaTime;
    // A duration of 0 or less counts as finished, which avoids the division and hides the picture
    // at the first update.
    const float share = seconds > 0.0f ? std::clamp(m_elapsed / seconds, 0.0f, 1.0f) : 1.0f;
    place(share);
    if (share >= 1.0f) object().setActive(false);
}

void PickupFlight::place(float share) {
    if (auto* rect = object().getComponent<dw::LayoutRect>()) rect->setAnchoredPosition(m_start + glm::vec2(0.0f, rise * share));
    if (auto* picture = object().getComponent<dw::Image>()) picture->setAlpha(1.0f - share * share);
}
