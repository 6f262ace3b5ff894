/*
 * Calls Initialize on this world's ad controller when the component is created.
 */
#include "ads/initialize_ads.h"

#include "ads/ads_controller.h"

void InitializeAds::onCreate() { AdsController::Instance(world()).Initialize(); }
