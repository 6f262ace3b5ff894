/*
 * Turns hunger and thirst points, which measure need, into how full their bars are drawn.
 */
#include "frontend/hud/vital_bars.h"

#include <algorithm>

#include "platform/ui/image.h"

namespace frontend::hud {
namespace {

// The bar shows what is left: a need of 30 out of 100 fills 0.7 of it. A maximum of zero or less
// gives an empty bar instead of a division by zero.
void fill(const dw::Ref<dw::Image>& bar, float need, float maximum) {
    if (dw::Image* shown = bar.get()) shown->setFillAmount(maximum > 0.0f ? std::clamp(1.0f - need / maximum, 0.0f, 1.0f) : 0.0f);
}

} // namespace

void VitalBars::onHungerChanged(float hungerPoints) { fill(hunger, hungerPoints, maximumHunger); }
void VitalBars::onThirstChanged(float thirstPoints) { fill(thirst, thirstPoints, maximumThirst); }

} // namespace frontend::hud
