/*
 * Resets the ad controller's shared instance first, then releases game time.
 */
#include "ads/class_values.h"

#include "gameplay/ads_interface.h"

#include "ads/ads_controller.h"

namespace ads {

void resetClassValues() {
    AdsController::resetInstance();
    gameplay::releaseGameTime();
}

} // namespace ads
