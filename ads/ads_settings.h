#pragma once

#include <glm/vec2.hpp>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/engine/object_template.h"

namespace dw {
class SceneObject;
class World;
} // namespace dw

namespace ads {

// The values the ad controller's object carries, as the resource "AdsController" holds them.
// Unit ids, the game id and placement ids live in that data file, never in code; none of them is
// ever written to the log.
struct AdsSettings {
    bool TestIds = false;
    std::string BannerID;
    std::string NativeBannerID;
    std::string InterstitialID;
    std::string RewardedVideoID;
    std::string VideoNetworkID;
    std::string VideoInterstitialID;
    std::string VideoRewardedID;
    int _BannerPostions = 0;
    int _NativeBannerPostions = 0;
    std::vector<std::string> ExculdeDevicesList;
};

// Every member is optional (a missing one keeps its default); a member of the wrong type, or a
// banner position outside 0..6, refuses the whole file.
bool loadAsset(const nlohmann::json& in, AdsSettings& out, std::string& whyNot);

inline constexpr const char* kAdsControllerResource = "AdsController";

// Where a banner sits for a position code (0 top, 1 bottom, 2 top left, 3 top right, 4 bottom
// left, 5 bottom right, 6 centre): the point of the screen it is placed against, as fractions
// with y up, which is also the point of the banner that touches it. Other codes read as 0.
glm::vec2 bannerAnchor(int position);

// Fills root as the controller's object: the controller with these settings, and its overlay
// canvas holding the loading screen, the two banner placeholders and the rewarded-offer waiting
// indicator, all hidden.
void buildAdsController(dw::SceneObject& root, const AdsSettings& settings);

// The controller's template, from the resource "AdsController". When that resource is missing
// or broken the error is logged and the controller is built with defaults: no ids, so every
// request fails at the network and nothing is shown.
dw::ObjectTemplate adsControllerTemplate(dw::World& world);

// A root object "AdsController" built from the resource, for scene builders. Its lifecycle waits
// for the caller's construction scope, if one is open.
dw::SceneObject& makeAdsController(dw::World& world);

} // namespace ads
