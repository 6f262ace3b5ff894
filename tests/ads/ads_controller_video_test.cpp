/*
 * Checks how the controller drives the video network: when it shows a video, how game time stops
 * and resumes around it, and which outcome pays a reward. Outcomes are scripted on the simulated
 * network before startReady(), because the controller makes its first loads during start-up. A
 * test then triggers a show, runs frames until the video has ended, and reads the recorded calls,
 * event counts and captured log lines.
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

using VideoNetworkTest = AdsTest;

// runFor() counts real seconds, so the video can reach its end although the time scale is 0 while
// it plays.
TEST_F(VideoNetworkTest, VideoStopsGameTimeFromItsStartToItsEnd) {
    AdsController& ads = startReady();
    ads.VideoNetworkAds();
    EXPECT_THAT(videoCalls(), Contains("show video/interstitial"));
    runFor(0.2);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    runFor(5.0);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // Loaded again right after the show.
    EXPECT_TRUE(ads.VideoInterstitialHandler);
}

struct MemoryCase {
    int memoryMb;
    bool shows;
};

class VideoMemoryTest : public AdsTest, public ::testing::WithParamInterface<MemoryCase> {};

// The limit is exclusive: 2000 megabytes shows nothing and 2001 does. The start-up loads are
// cleared first, so that a remaining call can only come from the show.
TEST_P(VideoMemoryTest, VideoNetworkAdsNeedsMoreThan2000Megabytes) {
    device.memoryMb = GetParam().memoryMb;
    AdsController& ads = startReady();
    videoNetwork().clearRequests();
    ads.VideoNetworkAds();
    EXPECT_EQ(!videoCalls().empty(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Memory, VideoMemoryTest, ::testing::Values(MemoryCase{2000, false}, MemoryCase{2001, true}),
                         [](const auto& info) { return std::to_string(info.param.memoryMb) + "Mb"; });

TEST_F(VideoNetworkTest, VideoNetworkAdsNeedsNoAdNetworkButSkipsLevel27) {
    // Ten seconds outlast the 1.5 of startReady(), so the ad network is still starting up when the
    // video is asked for.
    adNetwork().settings().initializeLatency = 10.0;
    AdsController& ads = startReady();
    ASSERT_FALSE(ads.isAdNetworkInitialized);
    videoNetwork().clearRequests();
    ads.VideoNetworkAds();
    EXPECT_THAT(videoCalls(), ElementsAre("show video/interstitial", "load video/interstitial"));

    runFor(7.0);
    ASSERT_TRUE(ads.VideoInterstitialHandler);
    // The installed services no longer read the fixture's own device, so the level is changed on
    // theirs.
    liveDevice().osLevel = 27;
    videoNetwork().clearRequests();
    ads.VideoNetworkAds();
    EXPECT_TRUE(videoCalls().empty());
    // The refused call leaves the loaded video in place for later use.
    EXPECT_TRUE(ads.VideoInterstitialHandler);
}

struct CompletionCase {
    const char* name;
    dw::ShowOutcome outcome;
    int rewards;
};

class VideoRewardTest : public AdsTest, public ::testing::WithParamInterface<CompletionCase> {};

// The loading panel is switched on by hand because ShowRewardedAd() is called directly, without
// the offer button that normally does it. Each outcome must hide the panel and restore the time
// scale; the reward event and the log line must agree with the expected count.
TEST_P(VideoRewardTest, OnlyAWatchedRewardedVideoPays) {
    videoNetwork().scriptShows({GetParam().outcome});
    AdsController& ads = startReady();
    countEvents(ads);
    dw::log::ScopedCapture capture;
    ads._RewardedLoading->setActive(true);
    ads.ShowRewardedAd();
    EXPECT_FALSE(ads.VideoRewardedHandler);
    runFor(6.0);
    EXPECT_EQ(events["reward"], GetParam().rewards);
    EXPECT_FALSE(shown(ads._RewardedLoading));
    EXPECT_EQ(world.time().timeScale, 1.0f);
    const auto info = capture.linesAt(dw::log::Level::Info);
    EXPECT_EQ(std::count(info.begin(), info.end(), "rewared Player"), GetParam().rewards);
    // Nothing in the controller loads the rewarded placement again.
    EXPECT_FALSE(ads.VideoRewardedHandler);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoRewardTest,
                         ::testing::Values(CompletionCase{"Completed", dw::ShowOutcome::WatchedToEnd, 1},
                                           CompletionCase{"Skipped", dw::ShowOutcome::ClosedEarly, 0},
                                           CompletionCase{"FailedToShow", dw::ShowOutcome::FailedToShow, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoNetworkTest, ReadyStateFollowsEachPlacementById) {
    // Outcomes are used up in load order, and start-up loads the rewarded placement first: it gets
    // NoFill and the interstitial gets Filled.
    videoNetwork().scriptLoads({dw::LoadOutcome::NoFill, dw::LoadOutcome::Filled});
    dw::log::ScopedCapture capture;
    AdsController& ads = startReady();
    EXPECT_FALSE(ads.VideoRewardedHandler);
    EXPECT_TRUE(ads.VideoInterstitialHandler);
    EXPECT_THAT(capture.linesAt(dw::log::Level::Error),
                Contains("Error showing Ad Unit video/rewarded: no fill - no fill"));
}

TEST_F(VideoNetworkTest, FailedInitialisationOnlyLogs) {
    videoNetwork().settings().initializationFails = true;
    dw::log::ScopedCapture capture;
    AdsController& ads = startReady();
    EXPECT_FALSE(ads.VideoInterstitialHandler);
    EXPECT_THAT(capture.linesAt(dw::log::Level::Error),
                Contains("Video network initialisation failed: internal error - Initialisation failed."));
    // The ad network starts on its own, whatever happens to the video network.
    EXPECT_TRUE(ads.isAdNetworkInitialized);
}

} // namespace
} // namespace ads_test
