/*
 * Runs a simulated video network in a headless world and checks what its listeners hear about
 * start-up, loads and shows. Videos are addressed by placement id: a placement is loaded, becomes
 * ready, and is used up by a show. The listener turns each answer into a line of text, so one
 * comparison covers order, id and detail. It can also stop game time during a video, which proves
 * that shows run on real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/connectivity.h"
#include "platform/services/simulated_video_network.h"
#include "service_fixture.h"

namespace {

using dw::ShowOutcome;
using dw::testing::runFor;

// Writes each answer as "what id detail".
struct Listener : dw::VideoNetworkListener {
    std::vector<std::string> heard;
    // Needed only when stopTimeOnStart is set, since the two show callbacks use it only then;
    // otherwise it may stay null.
    dw::World* world = nullptr;
    // Makes the listener act like a game that pauses for a video: time stops at the start and runs
    // again on completion.
    bool stopTimeOnStart = false;

    void onVideoNetworkReady() override { heard.push_back("ready"); }
    void onVideoNetworkFailed(dw::VideoInitError e, const std::string&) override { heard.push_back(std::string("initFailed ") + dw::toString(e)); }
    void onPlacementLoaded(const std::string& id) override { heard.push_back("loaded " + id); }
    void onPlacementFailedToLoad(const std::string& id, dw::VideoLoadError e, const std::string&) override {
        heard.push_back("loadFailed " + id + " " + dw::toString(e));
    }
    void onShowFailed(const std::string& id, dw::VideoShowError e, const std::string&) override {
        heard.push_back("showFailed " + id + " " + dw::toString(e));
    }
    void onShowStarted(const std::string& id) override {
        heard.push_back("started " + id);
        if (stopTimeOnStart) world->setTimeScale(0.0f);
    }
    void onShowClicked(const std::string& id) override { heard.push_back("clicked " + id); }
    void onShowCompleted(const std::string& id, dw::VideoCompletion c) override {
        // Any result other than Completed is written as "skipped".
        heard.push_back("completed " + id + (c == dw::VideoCompletion::Completed ? " completed" : " skipped"));
        if (stopTimeOnStart) world->setTimeScale(1.0f);
    }
};

// Starts with an initialised network in test mode and an empty list.
class VideoNetworkTest : public ::testing::Test {
protected:
    VideoNetworkTest() : network(world, {}, &connectivity) {
        listener.world = &world;
        network.initialize("game-1", true, &listener);
        runFor(world, 0.6);
        // Removes the "ready" from start-up, so the tests can compare the whole list with their
        // own events.
        listener.heard.clear();
    }

    // Waits 0.9 s for the load but doesn't check it, so a scripted or offline failure also returns
    // normally.
    void loadReady(const std::string& id) {
        network.load(id, &listener);
        runFor(world, 0.9);
    }

    // The network uses the world and connectivity, so they come before it. Members are destroyed
    // in reverse, so the listener goes before the network, which has to cope with that.
    dw::World world;
    dw::Connectivity connectivity;
    dw::SimulatedVideoNetwork network;
    Listener listener;
};

TEST(SimulatedVideoNetwork, InitialisationNeedsAGameId) {
    dw::World world;
    dw::SimulatedVideoNetwork network(world);
    Listener listener;
    // Loading before start-up is answered with a failure, and it is heard ahead of the answer to
    // the initialize call that follows.
    network.load("rewardedVideo", &listener);
    network.initialize("", false, &listener);
    runFor(world, 0.6);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loadFailed rewardedVideo not initialised", "initFailed invalid game id"}));
    EXPECT_FALSE(network.isInitialized());

    // A failed start-up isn't final: the same network accepts a second attempt with a valid id.
    network.initialize("game-1", true, &listener);
    runFor(world, 0.6);
    EXPECT_TRUE(network.isInitialized());
    EXPECT_TRUE(network.testMode());
    EXPECT_EQ(network.gameId(), "game-1");
    EXPECT_EQ(listener.heard.back(), "ready");
}

TEST_F(VideoNetworkTest, AShownPlacementIsUsedUpAndCompletesWhileGameTimeStands) {
    loadReady("rewardedVideo");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded rewardedVideo"}));
    ASSERT_TRUE(network.isReady("rewardedVideo"));

    listener.stopTimeOnStart = true;
    network.show("rewardedVideo", &listener);
    // Both states change inside show, before "started" is delivered, so a second call in the same
    // frame already sees the video as running.
    EXPECT_FALSE(network.isReady("rewardedVideo"));
    EXPECT_TRUE(network.isShowing());
    runFor(world, 0.15);
    EXPECT_EQ(listener.heard.back(), "started rewardedVideo");
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    network.click();
    // The time scale is 0 during this wait, so the video could never end if it were timed by game
    // time.
    runFor(world, 5.0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded rewardedVideo", "started rewardedVideo", "clicked rewardedVideo",
                                                        "completed rewardedVideo completed"}));
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(network.isShowing());

    // The placement was used up by the first show and not loaded again, so this one fails on the
    // next frame.
    network.show("rewardedVideo", &listener);
    world.step();
    EXPECT_EQ(listener.heard.back(), "showFailed rewardedVideo not ready");
}

TEST_F(VideoNetworkTest, ScriptedShowsSkipOrFail) {
    // One outcome per show, in order: the first video starts and is skipped, the second fails
    // without a "started".
    network.scriptShows({ShowOutcome::ClosedEarly, ShowOutcome::FailedToShow});
    loadReady("video");
    network.show("video", &listener);
    // Enough for a skipped video to end; the placement then has to be loaded again before the
    // second show.
    runFor(world, 2.7);
    loadReady("video");
    network.show("video", &listener);
    runFor(world, 0.2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded video", "started video", "completed video skipped", "loaded video",
                                                        "showFailed video internal error"}));
    EXPECT_FALSE(network.isShowing());
}

TEST_F(VideoNetworkTest, OneVideoAtATime) {
    loadReady("video");
    loadReady("rewardedVideo");
    network.show("video", &listener);
    network.show("rewardedVideo", &listener);
    world.step();
    EXPECT_EQ(listener.heard.back(), "showFailed rewardedVideo already showing");
    // The refused show doesn't use up its placement, which can still be shown once the first video
    // ends.
    EXPECT_TRUE(network.isReady("rewardedVideo"));
}

TEST_F(VideoNetworkTest, LoadsFailOfflineWithoutFillOrWithoutAnId) {
    network.scriptLoads({dw::LoadOutcome::NoFill});
    network.load("video", &listener);
    // No frame runs between the three loads, so connectivity has to be read inside load. Were it
    // read at delivery, the second load would find the network reachable again.
    connectivity.setReachable(false);
    network.load("video", &listener);
    connectivity.setReachable(true);
    network.load("", &listener);
    runFor(world, 0.9);
    // The last entry has two spaces because the empty id stands between them.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loadFailed video no fill", "loadFailed video network error", "loadFailed  invalid placement"}));
    EXPECT_FALSE(network.isReady("video"));
}

TEST_F(VideoNetworkTest, AGoneListenerHearsNothingAndTheNetworkMovesOn) {
    loadReady("video");
    // Held by pointer so that it can be destroyed in the middle of the test, with a show and a
    // load still unanswered.
    auto shortLived = std::make_unique<Listener>();
    network.show("video", shortLived.get());
    network.load("other", shortLived.get());
    shortLived.reset();
    runFor(world, 5.5);
    // The video has to end and the load to finish without anyone to tell, or the network would
    // stay busy and refuse later shows.
    EXPECT_FALSE(network.isShowing());
    EXPECT_TRUE(network.isReady("other"));
}

} // namespace
