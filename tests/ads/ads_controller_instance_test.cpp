/*
 * Checks that one AdsController serves the whole run, however it came about: made on demand, made
 * by a scene, or already placed in the world. Two ways of reaching it are compared throughout, the
 * registered pointer and gameplay::activeAds(), which have to agree while it lives and both be
 * null after it is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/initialize_ads.h"
#include "ads_fixture.h"

namespace ads_test {
namespace {

using InstanceTest = AdsTest;

TEST_F(InstanceTest, MadeFromTheResourceWhenNoneExists) {
    installServices();
    {
        // The scope closes at the end of this block, before the checks look for the controller.
        dw::World::ConstructionScope scope(world);
        world.createObject("Bootstrap").addComponent<InitializeAds>();
    }
    AdsController* ads = AdsController::registered();
    ASSERT_NE(ads, nullptr);
    // The name carries the clone suffix, which shows that the controller was copied from the
    // resource and not put together by hand.
    EXPECT_EQ(ads->object().name(), "AdsController(Clone)");
    EXPECT_FALSE(ads->BannerID.empty());
    EXPECT_FALSE(ads->VideoRewardedID.empty());
    ASSERT_TRUE(ads->_LoadingScreen && ads->_BannerSpace && ads->_NativeSpace && ads->_RewardedLoading);
    EXPECT_EQ(gameplay::activeAds(), ads);
    EXPECT_EQ(&AdsController::Instance(world), ads);
}

TEST_F(InstanceTest, OneControllerForTheWholeRun) {
    world.scenes().registerScene("First", [](dw::World& w) { ads::makeAdsController(w); });
    world.scenes().registerScene("Second", [](dw::World& w) { ads::makeAdsController(w); });
    installServices();
    world.scenes().loadScene("First");
    world.step();
    AdsController* first = AdsController::registered();
    ASSERT_NE(first, nullptr);
    runFor(1.5);
    world.scenes().loadScene("Second");
    // The second scene makes a controller too. Two steps let that one remove itself before the
    // count, and the first must keep both its registration and its initialised state.
    world.step();
    world.step();
    EXPECT_EQ(AdsController::registered(), first);
    EXPECT_EQ(world.findComponents<AdsController>().size(), 1u);
    EXPECT_TRUE(first->isAdNetworkInitialized);
    EXPECT_EQ(gameplay::activeAds(), first);
}

TEST_F(InstanceTest, GameplayRequestsReachTheController) {
    AdsController& ads = startReady();
    ASSERT_EQ(gameplay::activeAds(), &ads);
    adNetwork().clearRequests();
    gameplay::activeAds()->HideBanner();
    gameplay::activeAds()->ShowInterstitial();
    // The exact list also proves that the two requests cause no further calls.
    EXPECT_THAT(adCalls(), ::testing::ElementsAre("banner hide unit/banner", "interstitial show unit/interstitial"));
    EXPECT_FALSE(shown(ads._BannerSpace));
}

TEST_F(InstanceTest, FindsAControllerAlreadyInTheScene) {
    AdsController& placed = start();
    // Clears the registration but leaves the object in the world, so Instance has to find it by
    // searching instead of making another.
    AdsController::resetInstance();
    EXPECT_EQ(&AdsController::Instance(world), &placed);
}

TEST_F(InstanceTest, DestroyedControllerLeavesTheGameplaySeam) {
    AdsController& ads = start();
    ASSERT_EQ(gameplay::activeAds(), &ads);
    world.destroy(ads.object());
    world.step();
    EXPECT_EQ(gameplay::activeAds(), nullptr);
    EXPECT_EQ(AdsController::registered(), nullptr);
    // Answers still on their way find nobody.
    runFor(2.0);
}

} // namespace
} // namespace ads_test
