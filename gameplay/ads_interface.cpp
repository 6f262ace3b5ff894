/*
 * Holds one advert controller pointer and a count of game-time holds.
 */
#include "gameplay/ads_interface.h"

namespace gameplay {
namespace {
AdsInterface* g_ads = nullptr;
int g_timeHolds = 0;
} // namespace

void setActiveAds(AdsInterface* ads) { g_ads = ads; }

AdsInterface* activeAds() { return g_ads; }

// Holds nest, so two holds need two releases; extra releases stay at zero.
void holdGameTime(bool hold) { g_timeHolds = hold ? g_timeHolds + 1 : (g_timeHolds > 0 ? g_timeHolds - 1 : 0); }

bool gameTimeHeld() { return g_timeHolds > 0; }

void releaseGameTime() { g_timeHolds = 0; }

} // namespace gameplay
