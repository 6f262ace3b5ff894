/*
 * Limits the world's render scale to a fixed set of choices and ties a slider to it. Stored scales
 * pass through choiceOf() on the way in, so load() yields one of the choices, and the slider works
 * with the index of that choice.
 */
#include "frontend/display_settings.h"

#include <cmath>
#include <cstddef>

#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/slider.h"

namespace frontend {

int DisplaySettings::choiceOf(float scale) {
    if (!std::isfinite(scale)) return static_cast<int>(kRenderScales.size()) - 1;
    int best = 0;
    for (std::size_t i = 1; i < kRenderScales.size(); ++i) {
        // Strictly nearer wins, so a tie keeps the smaller scale: 0.625 lies midway between 0.5
        // and 0.75 and gives index 0.
        if (std::fabs(kRenderScales[i] - scale) < std::fabs(kRenderScales[static_cast<std::size_t>(best)] - scale)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

DisplaySettings DisplaySettings::load() {
    DisplaySettings s;
    s.renderScale = kRenderScales[static_cast<std::size_t>(choiceOf(dw::prefs().getFloat("RenderScale", s.renderScale)))];
    return s;
}

void DisplaySettings::store() const { dw::prefs().setFloat("RenderScale", renderScale); }

void DisplaySettings::apply(dw::World& world) const { world.display().renderScale = renderScale; }

void RenderScaleChoice::onEnable() {
    if (dw::Slider* s = slider.get()) {
        s->setValueWithoutNotify(static_cast<float>(DisplaySettings::choiceOf(DisplaySettings::load().renderScale)));
    }
}

void RenderScaleChoice::changed() {
    const dw::Slider* s = slider.get();
    // Changes reported while the component is inactive are ignored and store nothing.
    if (!s || !isActiveAndEnabled()) return;
    const auto at = static_cast<std::size_t>(std::lround(s->value()));
    // A negative slider value wraps to a huge index in the cast, so this one test rejects both
    // ends.
    if (at >= DisplaySettings::kRenderScales.size()) return;
    DisplaySettings settings;
    settings.renderScale = DisplaySettings::kRenderScales[at];
    settings.store();
    settings.apply(world());
}

} // namespace frontend
