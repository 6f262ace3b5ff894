/*
 * Starts the ad controller under different devices, settings and connection states, then checks
 * what it asks of the two simulated networks. The fixture's device and reachability are read when
 * the services are first installed, so tests set them before start(); a later change of connection
 * goes through connectivity(). start() runs one frame and startReady() a further 1.5 seconds, by
 * which time the networks have normally answered. The tests then look at the recorded calls and
 * the controller's public fields, clearing the records first where start-up calls would get in the
 * way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/engine/log.h"

namespace ads_test {
namespace {

using ::testing::ElementsAre;

using StartupTest = AdsTest;

// start() returns after a single frame, before the ad network has answered, so the flag is still
// false at first. The answer comes within the next 0.4 seconds, which is 24 frames, and the
// requests follow it.
TEST_F(StartupTest, ReadyNetworkRequestsEveryAdAndShowsTheBannerSpace) {
    AdsController& ads = start();
    EXPECT_FALSE(ads.isAdNetworkInitialized);
    EXPECT_EQ(ads._API_Level, "30");
    EXPECT_EQ(ads.DeviceModel, "Headless");
    EXPECT_FALSE(shown(ads._LoadingScreen));
    runFor(0.4);
    EXPECT_TRUE(ads.isAdNetworkInitialized);
    // ElementsAre fixes the order as well as the content: the rectangle is hidden before the
    // standard banner is shown, and the full-screen formats are loaded last.
    EXPECT_THAT(adCalls(), ElementsAre("banner load unit/banner", "banner load unit/rectangle", "banner hide unit/rectangle",
                                       "banner show unit/banner", "interstitial load unit/interstitial",
                                       "rewarded load unit/rewarded"));
    EXPECT_TRUE(shown(ads._BannerSpace));
    EXPECT_FALSE(shown(ads._NativeSpace));
    ASSERT_TRUE(ads.bannerView && ads.bannerViewNative);
    EXPECT_EQ(ads.bannerView->size().height, 50);
    // liveSettings() sets position 1 for the banner and 6 for the rectangle, which come out here
    // as Bottom and Centre.
    EXPECT_EQ(ads.bannerView->position(), dw::BannerPosition::Bottom);
    EXPECT_EQ(ads.bannerViewNative->size().width, 300);
    EXPECT_EQ(ads.bannerViewNative->position(), dw::BannerPosition::Centre);
    // Once loaded, the standard banner is on screen and the rectangle is not.
    runFor(0.6);
    EXPECT_TRUE(ads.bannerView->isVisible());
    EXPECT_FALSE(ads.bannerViewNative->isVisible());
}

TEST_F(StartupTest, VideoNetworkReadyLoadsBothPlacements) {
    AdsController& ads = startReady();
    EXPECT_EQ(videoNetwork().gameId(), "game-42");
    EXPECT_FALSE(videoNetwork().testMode());
    // The rewarded placement is loaded before the interstitial one. Tests that script load
    // outcomes in sequence depend on this order.
    EXPECT_THAT(videoCalls(), ElementsAre("initialize game-42", "load video/rewarded", "load video/interstitial"));
    EXPECT_TRUE(ads.VideoInterstitialHandler);
    EXPECT_TRUE(ads.VideoRewardedHandler);
}

TEST_F(StartupTest, TestIdsSwapInTestUnitsAndLeaveTheLevelUnknown) {
    device.osLevel = 27;
    AdsController& ads = start([](ads::AdsSettings& s) {
        s.TestIds = true;
        s.ExculdeDevicesList = {"Headless"};
    });
    // Both banner formats take the same test unit, so the two fields end up equal.
    EXPECT_EQ(ads.BannerID, dw::SimulatedAdNetwork::kTestBannerUnit);
    EXPECT_EQ(ads.NativeBannerID, dw::SimulatedAdNetwork::kTestBannerUnit);
    EXPECT_EQ(ads.InterstitialID, dw::SimulatedAdNetwork::kTestInterstitialUnit);
    EXPECT_EQ(ads.RewardedVideoID, dw::SimulatedAdNetwork::kTestRewardedUnit);
    EXPECT_EQ(ads.VideoNetworkID, dw::SimulatedVideoNetwork::kTestGameId);
    EXPECT_TRUE(videoNetwork().testMode());
    // Unknown level: the listed model on level 27 keeps its ads.
    EXPECT_EQ(ads._API_Level, "");
    EXPECT_TRUE(ads.DeviceInculdeExculde_Flag);
}

// The name becomes the suffix of the test's name, and allowed is the expected
// DeviceInculdeExculde_Flag. The device model is "Headless" in each case.
struct ExclusionCase {
    const char* name;
    std::vector<std::string> list;
    int level;
    bool allowed;
};

class ExclusionTest : public AdsTest, public ::testing::WithParamInterface<ExclusionCase> {};

// The flag says that ads are allowed and the method that the device is excluded, so the two must
// be opposites.
TEST_P(ExclusionTest, ListedModelsLoseTheirAdsOnLevel27Only) {
    device.osLevel = GetParam().level;
    AdsController& ads = start([this](ads::AdsSettings& s) { s.ExculdeDevicesList = GetParam().list; });
    EXPECT_EQ(ads.DeviceInculdeExculde_Flag, GetParam().allowed);
    EXPECT_EQ(ads.CheckExculdeDeviceModel(), !GetParam().allowed);
}

// A model is excluded when the list holds its exact name and the level is 27. In the first case
// the second entry matches; "headless" fails because upper and lower case differ.
INSTANTIATE_TEST_SUITE_P(Devices, ExclusionTest,
                         ::testing::Values(ExclusionCase{"ListedOn27", {"Other", "Headless"}, 27, false},
                                           ExclusionCase{"ListedOn28", {"Headless"}, 28, true},
                                           ExclusionCase{"UnlistedOn27", {"Other"}, 27, true},
                                           ExclusionCase{"CaseDiffers", {"headless"}, 27, true},
                                           ExclusionCase{"EmptyList", {}, 27, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ExcludedDeviceAsksTheAdNetworkForNothing) {
    device.osLevel = 27;
    AdsController& ads = startReady([](ads::AdsSettings& s) { s.ExculdeDevicesList = {"Headless"}; });
    // A loaded video has to be waiting, or the empty video call list below would say nothing about
    // the exclusion.
    ASSERT_TRUE(ads.VideoInterstitialHandler);
    adNetwork().clearRequests();
    videoNetwork().clearRequests();
    ads.ShowBanner();
    ads.ShowBannerNative();
    ads.ShowInterstitial();
    ads.ShowRewaredVideo();
    ads.CompleteAds();
    ads.VideoNetworkAds();
    runFor(0.5);
    EXPECT_TRUE(adCalls().empty());
    EXPECT_TRUE(videoCalls().empty());
    EXPECT_FALSE(ads.bannerView);
}

TEST_F(StartupTest, OfflineStartInitialisesButRequestsOnlyOnceTheConnectionReturns) {
    reachability = dw::Connectivity::Reachability::NotReachable;
    AdsController& ads = startReady();
    EXPECT_TRUE(ads.isAdNetworkInitialized);
    EXPECT_TRUE(adCalls().empty());
    EXPECT_FALSE(ads.bannerView);
    EXPECT_FALSE(ads.interstitial);

    connectivity().setReachability(dw::Connectivity::Reachability::ViaCarrierData);
    // The offline start loaded nothing, so ShowInterstitial() loads here instead of showing.
    ads.ShowBanner();
    ads.ShowInterstitial();
    EXPECT_THAT(adCalls(), ElementsAre("banner load unit/banner", "interstitial load unit/interstitial"));
    EXPECT_FALSE(shown(ads._BannerSpace));
    runFor(0.6);
    EXPECT_TRUE(ads.interstitial->isLoaded());
    // Shown only by a later call.
    ads.ShowInterstitial();
    EXPECT_EQ(adCalls().back(), "interstitial show unit/interstitial");
}

TEST_F(StartupTest, HideBannerNeedsNoConnection) {
    AdsController& ads = startReady();
    ASSERT_TRUE(shown(ads._BannerSpace));
    connectivity().setReachable(false);
    ads.HideBanner();
    EXPECT_FALSE(shown(ads._BannerSpace));
    EXPECT_FALSE(ads.bannerView->isVisible());
    // The connection is still down, so this call must not bring the space back, although hiding it
    // worked.
    ads.ShowBanner();
    EXPECT_FALSE(shown(ads._BannerSpace));
}

TEST_F(StartupTest, NoUnitOrGameIdReachesTheLog) {
    // Capturing begins before start-up so that the lines logged there are searched too.
    dw::log::ScopedCapture capture;
    AdsController& ads = startReady();
    ads.ShowInterstitial();
    ads.ShowRewaredVideo();
    runFor(4.0);
    // With an empty log the loop below would pass without checking a single line.
    ASSERT_FALSE(capture.lines().empty());
    for (const auto& line : capture.lines()) {
        for (const char* secret : {"unit/", "game-42"}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

TEST_F(StartupTest, WithoutServicesEveryCallIsSilent) {
    dw::log::ScopedCapture capture;
    {
        // start() would install the services, so the controller is built by hand here and fetched
        // through registered() after its first frame.
        dw::World::ConstructionScope scope(world);
        ads::buildAdsController(world.createObject("AdsController"), liveSettings());
    }
    world.step();
    AdsController& ads = *AdsController::registered();
    ads.ShowBanner();
    ads.CompleteAds();
    ads.LevelPauseCompletePanel();
    ads.ShowRewardedAd();
    EXPECT_FALSE(ads.isAdNetworkInitialized);
    EXPECT_FALSE(ads.isRewaredVideo());
    EXPECT_FALSE(capture.linesAt(dw::log::Level::Error).empty());
}

} // namespace
} // namespace ads_test
