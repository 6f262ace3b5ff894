/*
 * Bounds an image's fill amount, testing for NaN first because a clamp would pass it through.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace dw {

void Image::setFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

} // namespace dw
