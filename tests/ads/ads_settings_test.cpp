/*
 * Checks how ad settings are read from JSON: the shipped resource loads, absent members keep their
 * defaults, and one bad member rejects the whole text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "ads/ads_settings.h"
#include "platform/engine/world.h"

namespace {

TEST(AdsSettingsTest, ShippedResourceLoads) {
    dw::World world;
    auto settings = world.resources().load<ads::AdsSettings>(ads::kAdsControllerResource);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->BannerID.empty());
    EXPECT_FALSE(settings->VideoNetworkID.empty());
    // The controller tracks readiness by placement id, so equal ids could not be told apart.
    EXPECT_NE(settings->VideoInterstitialID, settings->VideoRewardedID);
}

TEST(AdsSettingsTest, MissingMembersKeepTheirDefaults) {
    ads::AdsSettings out;
    std::string why;
    ASSERT_TRUE(ads::loadAsset(nlohmann::json::parse(R"({"BannerID": "b", "ExculdeDevicesList": ["M1", "M2"]})"), out, why));
    EXPECT_EQ(out.BannerID, "b");
    EXPECT_EQ(out.ExculdeDevicesList.size(), 2u);
    EXPECT_FALSE(out.TestIds);
    EXPECT_EQ(out.InterstitialID, "");
    EXPECT_EQ(out._BannerPostions, 0);
}

// Each text has one fault: a list at the top level, a wrong type, or a position of 7 or -1. The
// value set beforehand shows that a refused load leaves the target untouched.
TEST(AdsSettingsTest, BrokenContentIsRefusedWhole) {
    for (const char* text : {R"([1, 2])", R"({"TestIds": "yes"})", R"({"BannerID": 5})", R"({"_BannerPostions": 7})",
                             R"({"_NativeBannerPostions": -1})", R"({"ExculdeDevicesList": "M1"})"}) {
        ads::AdsSettings out;
        out.BannerID = "kept";
        std::string why;
        EXPECT_FALSE(ads::loadAsset(nlohmann::json::parse(text), out, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_EQ(out.BannerID, "kept") << text;
    }
}

} // namespace
