/*
 * Checks the rewarded-offer button from click to payout. A click shows the loading panel, and
 * about three real seconds later the offer plays a video from the ad network, or from the video
 * network if the first has none, or reports that there is none yet. The payout travels through the
 * controller's reward event, which a click ties to the offer's own listener list. Tests start the
 * controller first, create the offers, and run one frame before clicking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/watch_video.h"
#include "ads_fixture.h"
#include "platform/ui/button.h"

namespace ads_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class WatchVideoTest : public AdsTest {
protected:
    // A rewarded-offer button whose payout writes its name into paid.
    WatchVideo& offer(const std::string& name) {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& object = world.createObject(name);
        object.addComponent<dw::Button>();
        auto& watch = object.addComponent<WatchVideo>();
        watch.RewadFunction.addListener([this, name] { paid.push_back(name); });
        return watch;
    }
    // Clicking through the button tests the listener that WatchVideo put on it, not just the
    // method behind it.
    static void click(WatchVideo& watch) { watch.object().getComponent<dw::Button>()->click(); }

    std::vector<std::string> paid;
};

TEST_F(WatchVideoTest, AdNetworkVideoFirstAfterThreeRealSeconds) {
    AdsController& ads = startReady();
    WatchVideo& watch = offer("Coins");
    world.step();
    adNetwork().clearRequests();
    click(watch);
    EXPECT_TRUE(shown(ads._RewardedLoading));
    // Real seconds: game time standing still does not hold the video back.
    world.setTimeScale(0.0f);
    // The two runs close in on the delay from both sides: nothing is shown after 2.9 seconds, and
    // the show has been requested by 3.1.
    runFor(2.9);
    EXPECT_TRUE(adCalls().empty());
    runFor(0.2);
    EXPECT_THAT(adCalls(), ElementsAre("rewarded show unit/rewarded"));
    runFor(3.5);
    EXPECT_THAT(paid, ElementsAre("Coins"));
    EXPECT_FALSE(shown(ads._RewardedLoading));
}

TEST_F(WatchVideoTest, VideoNetworkWhenTheAdNetworkHasNone) {
    // Just the ad network's rewarded load is scripted to fail, so the video network still has its
    // video ready and becomes the fallback.
    adNetwork().scriptLoads(dw::AdFormat::Rewarded, {dw::LoadOutcome::NoFill});
    AdsController& ads = startReady();
    ASSERT_FALSE(ads.isRewaredVideo());
    ASSERT_TRUE(ads.VideoRewardedHandler);
    WatchVideo& watch = offer("Meat");
    world.step();
    videoNetwork().clearRequests();
    click(watch);
    runFor(3.1);
    EXPECT_THAT(videoCalls(), ElementsAre("show video/rewarded", "load video/rewarded"));
    // The reload has been requested but not yet answered, so the placement counts as not ready
    // until later frames.
    EXPECT_FALSE(ads.VideoRewardedHandler);
    runFor(6.0);
    EXPECT_THAT(paid, ElementsAre("Meat"));
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // The button's own reload after the show brings the offer back.
    EXPECT_TRUE(ads.VideoRewardedHandler);
}

TEST_F(WatchVideoTest, NeitherNetworkReadyAsksBothForAVideoAndSaysSo) {
    adNetwork().scriptLoads(dw::AdFormat::Rewarded, {dw::LoadOutcome::NoFill});
    // A single outcome is enough, because the first video load at start-up is the one for the
    // rewarded placement.
    videoNetwork().scriptLoads({dw::LoadOutcome::NoFill});
    AdsController& ads = startReady();
    WatchVideo& watch = offer("Coins");
    world.step();
    adNetwork().clearRequests();
    videoNetwork().clearRequests();
    click(watch);
    runFor(3.5);
    EXPECT_FALSE(shown(ads._RewardedLoading)) << "no video starts";
    EXPECT_TRUE(paid.empty());
    // A game that started offline, or whose last load failed, would otherwise never get another.
    EXPECT_THAT(adCalls(), Contains("rewarded load unit/rewarded"));
    EXPECT_FALSE(videoCalls().empty());
    EXPECT_THAT(installServices().toasts().shown(), Contains(std::string(WatchVideo::kNoVideoYet)));
}

// A click makes the controller's event share the offer's list instead of adding to it. Clicking
// Meat therefore replaces Coins, and whichever video plays pays Meat. The loop checks who was
// paid, not how often.
TEST_F(WatchVideoTest, LastOfferStartedDecidesThePayout) {
    AdsController& ads = startReady();
    WatchVideo& coins = offer("Coins");
    WatchVideo& meat = offer("Meat");
    world.step();
    click(coins);
    click(meat);
    EXPECT_TRUE(ads.OnUserEarnedRewardEvent.sharesListWith(meat.RewadFunction));
    runFor(7.0);
    ASSERT_FALSE(paid.empty());
    for (const std::string& who : paid) EXPECT_EQ(who, "Meat");
}

TEST_F(WatchVideoTest, ExplicitButtonIsUsedInsteadOfTheOwnOne) {
    AdsController& ads = startReady();
    dw::Button* elsewhere = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        elsewhere = &world.createObject("Elsewhere").addComponent<dw::Button>();
        // This object has no button of its own, so the click can reach the offer only through the
        // button assigned before the first frame.
        WatchVideo& watch = world.createObject("Offer").addComponent<WatchVideo>();
        watch.WatchVideoButton = dw::Ref<dw::Button>(elsewhere);
    }
    world.step();
    elsewhere->click();
    EXPECT_TRUE(shown(ads._RewardedLoading));
}

TEST_F(WatchVideoTest, PayoutTargetGoneIsSkipped) {
    AdsController& ads = startReady();
    dw::SceneObject& target = world.createObject("Target");
    dw::Component& component = target.addComponent<dw::Button>();
    int calls = 0;
    // The listener is tied to the component, whose type does not matter here. The first raise
    // proves that it is attached; after the object is destroyed and a frame has run, the second
    // raise must leave the count at 1.
    ads.OnUserEarnedRewardEvent.addListener(component, [&calls] { ++calls; });
    ads.OnUserEarnedRewardEvent.invoke();
    world.destroy(target);
    world.step();
    ads.OnUserEarnedRewardEvent.invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ads_test
