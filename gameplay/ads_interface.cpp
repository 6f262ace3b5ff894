#include "gameplay/ads_interface.h"

namespace gameplay {
namespace {
AdsInterface* g_ads = nullptr;
} // namespace

void setActiveAds(AdsInterface* ads) { g_ads = ads; }

AdsInterface* activeAds() { return g_ads; }

} // namespace gameplay
