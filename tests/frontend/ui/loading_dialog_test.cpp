/*
 * Steps a simulated world through the opening of the pause and failure dialogs, and checks when
 * the loading picture, the ad controller's overlay, the interstitial request and the stop of game
 * time come. A test first settles connectivity and, where it needs them, the ads, then builds a
 * hidden dialog and activates it, which starts the opening. Time moves only through run, so the
 * expectations sit shortly before and shortly after each expected moment. The request log kept by
 * the platform services is the evidence for what the dialogs asked of the ad network.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_controller.h"
#include "ads/ads_settings.h"
#include "ads/class_values.h"
#include "frontend/ui/failed_dlg.h"
#include "frontend/ui/pause_complete_dlg.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/image.h"

namespace {

class LoadingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads::resetClassValues();
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
    }
    void TearDown() override {
        // The active services are a raw pointer to what m_services owns, so it is cleared before
        // the object is destroyed; the other order would leave it dangling for a moment.
        dw::setActiveServices(nullptr);
        m_services.reset();
        ads::resetClassValues();
    }

    // The ad controller from the game's resource, after both networks are ready.
    AdsController& readyAds() {
        ads::makeAdsController(world);
        run(1.5f);
        return *AdsController::registered();
    }

    // A hidden dialog with its loading picture, opened by the test.
    template <class Dialog>
    Dialog& dialog() {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& object = world.createObject("Dialog");
        // The object is switched off before the dialog is added, so the opening waits for the
        // test's own setActive(true), by which time Loading is set.
        object.setActive(false);
        dw::SceneObject& loading = world.createObject("Loading", &object);
        loading.addComponent<dw::Image>();
        loading.setActive(false);
        auto& made = object.addComponent<Dialog>();
        made.Loading = loading.ref();
        return made;
    }

    void run(float seconds) {
        // Adding a half rounds to the nearest frame, since a bare cast would lose one if the
        // product fell just under a whole number: 1.9 s gives 114 frames, 0.55 s gives 33.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.step();
    }
    // Keeps the order of the calls and leaves out the other formats, so a banner request, say,
    // cannot upset an exact comparison.
    std::vector<std::string> interstitialCalls() const {
        std::vector<std::string> calls;
        for (const auto& r : m_services->adNetwork().requests()) {
            if (r.format == dw::AdFormat::Interstitial) calls.push_back(r.action);
        }
        return calls;
    }

    // Declared before m_services, which is built from it; members are destroyed in reverse, so the
    // world outlasts the services even without TearDown.
    dw::World world{3};
    std::unique_ptr<dw::PlatformServices> m_services;
};

// The opening lasts about 2 s: after 114 frames the picture is still up and time runs, after 126
// frames (2.1 s) the picture is gone and time stands. With no connection the controller's own
// overlay stays hidden throughout.
TEST_F(LoadingDialogTest, OfflinePauseShowsThePictureThenStopsGameTime) {
    m_services->connectivity().setReachable(false);
    AdsController& ads = readyAds();
    auto& pause = dialog<PauseCompleteDlg>();
    pause.object().setActive(true);
    const dw::SceneObject& loading = *pause.Loading;
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_THAT(loading.getComponent<dw::Image>()->sprite(), ::testing::MatchesRegex("Loading/[1-4]"));
    run(1.9f);
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(ads._LoadingScreen->activeSelf());
    run(0.2f);
    EXPECT_FALSE(loading.activeSelf());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_FALSE(ads._LoadingScreen->activeSelf());
}

// The frames add up over the test: 33 (0.55 s) is too early for the overlay, 39 (0.65 s) shows it,
// 57 (0.95 s) has the interstitial shown, and 129 (2.15 s) is past the stop of game time.
TEST_F(LoadingDialogTest, OnlinePauseRunsTheAdSequenceAfter0_6Seconds) {
    AdsController& ads = readyAds();
    auto& pause = dialog<PauseCompleteDlg>();
    // Drops the requests made while the ads were getting ready, so the later list holds only what
    // the dialog caused.
    m_services->adNetwork().clearRequests();
    pause.object().setActive(true);
    run(0.55f);
    EXPECT_FALSE(ads._LoadingScreen->activeSelf());
    run(0.1f);
    EXPECT_TRUE(ads._LoadingScreen->activeSelf());
    run(0.3f);
    EXPECT_THAT(interstitialCalls(), ::testing::ElementsAre("show"));
    run(1.2f);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    // The controller's overlay goes although game time stopped before its wait was over.
    EXPECT_FALSE(ads._LoadingScreen->activeSelf());
}

// The request falls between frame 45 (0.75 s) and frame 51 (0.85 s); game time has stopped by
// frame 123 (2.05 s).
TEST_F(LoadingDialogTest, FailureDialogAsksForAnInterstitialAfter0_8Seconds) {
    readyAds();
    auto& failed = dialog<FailedDlg>();
    m_services->adNetwork().clearRequests();
    failed.object().setActive(true);
    run(0.75f);
    EXPECT_TRUE(interstitialCalls().empty());
    run(0.1f);
    EXPECT_THAT(interstitialCalls(), ::testing::ElementsAre("show"));
    run(1.2f);
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

TEST_F(LoadingDialogTest, ClosedBeforeItsOpeningEndsLeavesGameTimeRunning) {
    readyAds();
    auto& pause = dialog<PauseCompleteDlg>();
    m_services->adNetwork().clearRequests();
    pause.object().setActive(true);
    // Closes at 0.3 s, before the ad step at 0.6 s, then runs well past the 2 s mark, so a step
    // left pending by the closed dialog would show up below.
    run(0.3f);
    pause.object().setActive(false);
    run(2.5f);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(interstitialCalls().empty());
    EXPECT_FALSE(pause.Loading->activeSelf());
}

TEST_F(LoadingDialogTest, EachOpeningRunsTheSequenceAgain) {
    m_services->connectivity().setReachable(false);
    auto& pause = dialog<PauseCompleteDlg>();
    pause.object().setActive(true);
    run(2.1f);
    ASSERT_EQ(world.time().timeScale, 0.0f);
    pause.object().setActive(false);
    // The first opening left the time scale at zero; setting it back to one means the last
    // expectation can only be met by a second stop.
    world.setTimeScale(1.0f);
    pause.object().setActive(true);
    EXPECT_TRUE(pause.Loading->activeSelf());
    run(2.1f);
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

} // namespace
