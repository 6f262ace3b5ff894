/*
 * Restarts a clock on every enable and turns it into the picture's alpha.
 */
#include "gameplay/screen_fade.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

void ScreenFade::onEnable() {
    m_elapsed = 0.0f;
    apply();
}

void ScreenFade::onUpdate() {
    m_elapsed += world().time().deltaTime;
    apply();
}

void ScreenFade::apply() {
    dw::Image* picture = object().getComponent<dw::Image>();
    if (!picture) return;
    // Zero or negative seconds give the full alpha at once instead of dividing; 0.75 of 1.5 gives
    // half.
    const float share = seconds > 0.0f ? std::clamp(m_elapsed / seconds, 0.0f, 1.0f) : 1.0f;
    picture->setAlpha(targetAlpha * share);
}
