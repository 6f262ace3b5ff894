/*
 * Runs the AdsController against scripted ad networks and simulated time. A test scripts the
 * outcomes of loads or shows, starts the controller, clears the recorded requests, acts, and then
 * lets runFor carry the delayed answers in. Expectations compare the exact list of network calls,
 * the counted events and the visible screens. Scripts for the first loads have to be set before
 * the controller starts, since those loads begin during start-up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads_fixture.h"
#include "platform/engine/log.h"

namespace ads_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using AdNetworkTest = AdsTest;

TEST_F(AdNetworkTest, InterstitialShowsWhenLoadedAndIsRequestedAgainOnClose) {
    AdsController& ads = startReady();
    // Counting begins after the first load is done, so the single loaded event expected at the end
    // belongs to the reload.
    countEvents(ads);
    ASSERT_TRUE(ads.interstitial->isLoaded());
    adNetwork().clearRequests();
    dw::log::ScopedCapture capture;
    ads.ShowInterstitial();
    runFor(0.2);
    EXPECT_EQ(events["opening"], 1);
    runFor(3.0);
    EXPECT_EQ(events["closed"], 1);
    // The order matters: the used advert is destroyed before the next is loaded, and both happen
    // because of the close, with no further call from the test.
    EXPECT_THAT(adCalls(), ElementsAre("interstitial show unit/interstitial", "interstitial destroy unit/interstitial",
                                       "interstitial load unit/interstitial"));
    runFor(0.6);
    EXPECT_EQ(events["loaded"], 1);
    EXPECT_THAT(capture.linesAt(dw::log::Level::Info),
                ::testing::IsSupersetOf({"Interstitial ad opening.", "Interstitial ad closed.", "Interstitial ad loaded."}));
}

TEST_F(AdNetworkTest, ShowWithNothingLoadedOnlyRequests) {
    // One scripted outcome covers the load at start-up. The request made by ShowInterstitial comes
    // after it and is filled, which is why loaded reaches 1 below.
    adNetwork().scriptLoads(dw::AdFormat::Interstitial, {dw::LoadOutcome::NoFill});
    dw::log::ScopedCapture capture;
    AdsController& ads = startReady();
    countEvents(ads);
    EXPECT_THAT(capture.linesAt(dw::log::Level::Error), Contains(HasSubstr("Interstitial ad failed to load. No fill.")));
    ASSERT_FALSE(ads.interstitial->isLoaded());
    adNetwork().clearRequests();
    ads.ShowInterstitial();
    // No show appears in the list: an advert that arrives late is kept for the next call and does
    // not pop up on its own, so opening stays at 0.
    EXPECT_THAT(adCalls(), ElementsAre("interstitial destroy unit/interstitial", "interstitial load unit/interstitial"));
    runFor(0.6);
    EXPECT_EQ(events["loaded"], 1);
    EXPECT_EQ(events["opening"], 0);
}

TEST_F(AdNetworkTest, BannerFailureRaisesTheFailureListAndOpeningShowsItsSpace) {
    // Outcomes are used up in order. The ordinary banner asks first and gets the network error;
    // the native one asks second and is filled.
    adNetwork().scriptLoads(dw::AdFormat::Banner, {dw::LoadOutcome::NetworkError, dw::LoadOutcome::Filled});
    dw::log::ScopedCapture capture;
    AdsController& ads = start();
    countEvents(ads);
    runFor(1.0);
    EXPECT_EQ(events["failedToLoad"], 1);
    EXPECT_THAT(capture.linesAt(dw::log::Level::Error), Contains("Banner ad failed to load. Network error."));
    EXPECT_THAT(capture.linesAt(dw::log::Level::Info), Contains("Nativebanner ad loaded."));

    // The two banner spaces take turns: showing the native one hides the ordinary one, and hiding
    // it below brings the ordinary one back, even though that banner failed to load.
    ads.ShowBannerNative();
    EXPECT_TRUE(shown(ads._NativeSpace));
    EXPECT_FALSE(shown(ads._BannerSpace));
    adNetwork().tapBanner(*ads.bannerViewNative);
    runFor(0.1);
    EXPECT_EQ(events["opening"], 1);
    EXPECT_THAT(capture.linesAt(dw::log::Level::Info), Contains("Nativebanner ad opening."));

    ads.HideBannerNative();
    EXPECT_FALSE(shown(ads._NativeSpace));
    EXPECT_FALSE(ads.bannerViewNative->isVisible());
    EXPECT_TRUE(shown(ads._BannerSpace));
}

TEST_F(AdNetworkTest, BannerHiddenWhileLoadingStaysOffScreen) {
    AdsController& ads = start();
    // At 0.4 seconds the banner is still on its way, so the hide comes before the load has
    // finished. The answer arriving later must not put the banner back on screen.
    runFor(0.4);
    ads.HideBanner();
    runFor(0.6);
    ASSERT_TRUE(ads.bannerView->isLoaded());
    EXPECT_FALSE(ads.bannerView->isVisible());
    ads.ShowBanner();
    EXPECT_TRUE(ads.bannerView->isVisible());
    EXPECT_TRUE(shown(ads._BannerSpace));
}

TEST_F(AdNetworkTest, RequestBannerReplacesTheHeldBanner) {
    AdsController& ads = startReady();
    // Keeps hold of the old banner so that its state can still be read after the controller has
    // moved on to a new one.
    auto first = ads.bannerView;
    ads.RequestBanner();
    EXPECT_NE(ads.bannerView, first);
    EXPECT_EQ(first->state(), dw::NetworkAd::State::Destroyed);
}

// The two numbers are how often the reward and failedToShow events must arrive for the outcome.
// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct RewardCase {
    const char* name;
    dw::ShowOutcome outcome;
    int rewards;
    int failedToShow;
};

class RewardedAdTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedAdTest, OutcomeDecidesThePayoutAndTheWaitingIndicatorGoes) {
    adNetwork().scriptShows(dw::AdFormat::Rewarded, {GetParam().outcome});
    AdsController& ads = startReady();
    countEvents(ads);
    ASSERT_TRUE(ads.isRewaredVideo());
    // Switched on by the test itself, so that finding it off at the end proves the controller
    // cleared it, including when the show fails.
    ads._RewardedLoading->setActive(true);
    ads.ShowRewaredVideo();
    // Checked before time moves on: an advert being shown no longer counts as available.
    EXPECT_FALSE(ads.isRewaredVideo());
    runFor(3.5);
    EXPECT_EQ(events["reward"], GetParam().rewards);
    EXPECT_EQ(events["failedToShow"], GetParam().failedToShow);
    EXPECT_FALSE(shown(ads._RewardedLoading));
    // Closing asks for the next one; a failed show does not.
    runFor(0.6);
    // Watched and ClosedEarly expect 0 failures, so a new advert must be ready by now;
    // FailedToShow expects 1, so there must be none.
    EXPECT_EQ(ads.isRewaredVideo(), GetParam().failedToShow == 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedAdTest,
                         ::testing::Values(RewardCase{"Watched", dw::ShowOutcome::WatchedToEnd, 1, 0},
                                           RewardCase{"ClosedEarly", dw::ShowOutcome::ClosedEarly, 0, 0},
                                           RewardCase{"FailedToShow", dw::ShowOutcome::FailedToShow, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, RewardedAdReplacedWhilePlayingStillPays) {
    AdsController& ads = startReady();
    countEvents(ads);
    ads.ShowRewaredVideo();
    runFor(0.2);
    // Asked again mid-video (nothing loaded): a fresh ad takes the field.
    ads.ShowRewaredVideo();
    // Long enough for the first video to finish. Its reward must still be counted although the
    // controller's field now holds a different advert.
    runFor(3.5);
    EXPECT_EQ(events["reward"], 1);
}

TEST_F(AdNetworkTest, IsRewaredVideoNeedsInitialisationAndConnectionButNotTheDevice) {
    AdsController& ads = startReady();
    ASSERT_TRUE(ads.isRewaredVideo());
    // Clearing the device flag changes nothing here, while losing the connection does, even with
    // an advert already loaded.
    ads.DeviceInculdeExculde_Flag = false;
    EXPECT_TRUE(ads.isRewaredVideo());
    connectivity().setReachable(false);
    EXPECT_FALSE(ads.isRewaredVideo());
}

// Both networks have something to offer at this point, so the empty video list shows a choice and
// not a lack of stock.
TEST_F(AdNetworkTest, CompleteAdsPrefersTheAdNetworkInterstitial) {
    AdsController& ads = startReady();
    adNetwork().clearRequests();
    videoNetwork().clearRequests();
    ads.CompleteAds();
    EXPECT_THAT(adCalls(), ElementsAre("interstitial show unit/interstitial"));
    EXPECT_TRUE(videoCalls().empty());
}

struct FallbackCase {
    const char* name;
    int level;
    int memoryMb;
    bool videoShown;
};

class CompleteAdsFallbackTest : public AdsTest, public ::testing::WithParamInterface<FallbackCase> {};

// The missing interstitial forces CompleteAds to look for something else. The device is set before
// the start so that the controller sees it from the beginning.
TEST_P(CompleteAdsFallbackTest, VideoInterstitialUnlessLevel27) {
    device.osLevel = GetParam().level;
    device.memoryMb = GetParam().memoryMb;
    adNetwork().scriptLoads(dw::AdFormat::Interstitial, {dw::LoadOutcome::NoFill});
    AdsController& ads = startReady();
    ASSERT_TRUE(ads.VideoInterstitialHandler);
    adNetwork().clearRequests();
    videoNetwork().clearRequests();
    ads.CompleteAds();
    if (GetParam().videoShown) {
        // The replacement load is requested straight after the show. No time passes in between, so
        // the handler flag is still down when it is checked.
        EXPECT_THAT(videoCalls(), ElementsAre("show video/interstitial", "load video/interstitial"));
        EXPECT_FALSE(ads.VideoInterstitialHandler);
        EXPECT_TRUE(adCalls().empty());
    } else {
        EXPECT_TRUE(videoCalls().empty());
        // On level 27 the call ends up at the ad network, which has nothing loaded and so destroys
        // and requests again without showing.
        EXPECT_THAT(adCalls(), ElementsAre("interstitial destroy unit/interstitial", "interstitial load unit/interstitial"));
    }
}

// The levels 28 and 27 mark the exception from one side; LittleMemory, with 512 MB on level 30,
// shows that low memory alone does not stop the video.
INSTANTIATE_TEST_SUITE_P(Devices, CompleteAdsFallbackTest,
                         ::testing::Values(FallbackCase{"Level28", 28, 4096, true},
                                           FallbackCase{"Level27", 27, 4096, false},
                                           FallbackCase{"LittleMemory", 30, 512, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, CompleteAdsBeforeTheAdNetworkIsReadyDoesNothing) {
    // With five seconds to initialise, the ad network is still not ready after 1.5, while the
    // video network already has its interstitial. CompleteAds must not fall back on the video in
    // that state.
    adNetwork().settings().initializeLatency = 5.0;
    AdsController& ads = start();
    runFor(1.5);
    ASSERT_TRUE(ads.VideoInterstitialHandler);
    ASSERT_FALSE(ads.isAdNetworkInitialized);
    videoNetwork().clearRequests();
    ads.CompleteAds();
    ads.ShowBanner();
    // The ad network's list was not cleared in this test, so it also shows that start-up sent no
    // ad request before initialisation.
    EXPECT_TRUE(videoCalls().empty());
    EXPECT_TRUE(adCalls().empty());
}

TEST_F(AdNetworkTest, PauseSequenceShowsTheLoadingScreenAroundTheAdvert) {
    AdsController& ads = startReady();
    adNetwork().clearRequests();
    ads.LevelPauseCompletePanel();
    EXPECT_TRUE(shown(ads._LoadingScreen));
    // The advert is due between 0.2 and 0.3 seconds after the call, which leaves the loading
    // screen time to appear first. The screen must be gone by 1.6 seconds in total.
    runFor(0.2);
    EXPECT_TRUE(adCalls().empty());
    runFor(0.1);
    EXPECT_THAT(adCalls(), ElementsAre("interstitial show unit/interstitial"));
    EXPECT_TRUE(shown(ads._LoadingScreen));
    runFor(1.3);
    EXPECT_FALSE(shown(ads._LoadingScreen));
}

TEST_F(AdNetworkTest, PauseSequenceEndsEvenWithGameTimeStopped) {
    AdsController& ads = startReady();
    world.setTimeScale(0.0f);
    ads.LevelPauseCompletePanel();
    runFor(0.3);
    // The sequence itself sets game time going again after its advert.
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // The sequence has set the time scale back to 1, so the test stops time again. The wait before
    // the screen goes has to run out with game time standing still as well.
    world.setTimeScale(0.0f);
    runFor(1.3);
    EXPECT_FALSE(shown(ads._LoadingScreen));
}

TEST_F(AdNetworkTest, PauseSequenceOfflineDoesNothing) {
    AdsController& ads = startReady();
    // The connection drops after start-up, so an advert is already loaded; the sequence must still
    // not begin, or the loading screen would come up for nothing.
    connectivity().setReachable(false);
    ads.LevelPauseCompletePanel();
    EXPECT_FALSE(shown(ads._LoadingScreen));
}

} // namespace
} // namespace ads_test
