#include "ads/class_values.h"

#include "ads/ads_controller.h"

namespace ads {

void resetClassValues() { AdsController::resetInstance(); }

} // namespace ads
