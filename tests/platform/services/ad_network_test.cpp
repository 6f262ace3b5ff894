/*
 * Runs simulated ads inside a headless world and checks which callbacks they hear for loads,
 * shows, closes, rewards and failures. Requests are made on an ad, and the answers arrive while
 * the world is stepped, so the tests alternate calls with runFor or step. The fixture joins the
 * callbacks of its ads into one list of strings, which makes a comparison check order as well as
 * content. Outcomes are steered by scripts queued on the network, by its fill rate and by a
 * connectivity object shared with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/services/connectivity.h"
#include "platform/services/simulated_ad_network.h"
#include "service_fixture.h"

namespace {

using dw::AdFormat;
using dw::LoadOutcome;
using dw::ShowOutcome;
using dw::testing::runFor;

// An initialised network whose ads write every callback into one list, in arrival order.
class AdNetworkTest : public ::testing::Test {
protected:
    // The extra 0.05 s carries the world past the start-up latency, so a fixture test can load an
    // ad straight away without hearing "not initialised".
    AdNetworkTest() : network(world, {}, &connectivity) {
        network.initialize();
        runFor(world, network.settings().initializeLatency + 0.05);
    }

    // Callbacks capture the fixture and append to heard, so two ads made here share one list and
    // can't be told apart in it. Failures add the name of their code, as in "failedToLoad: no
    // fill", while reward and paid leave their values out.
    std::shared_ptr<dw::NetworkAd> makeAd(AdFormat format, const std::string& unit = "unit") {
        auto ad = network.createAd(format, unit);
        auto& c = ad->callbacks;
        c.loaded = [this] { heard.push_back("loaded"); };
        c.failedToLoad = [this](const dw::AdError& e) { heard.push_back(std::string("failedToLoad: ") + dw::toString(e.code)); };
        c.opening = [this] { heard.push_back("opening"); };
        c.closed = [this] { heard.push_back("closed"); };
        c.failedToShow = [this](const dw::AdError& e) { heard.push_back(std::string("failedToShow: ") + dw::toString(e.code)); };
        c.earnedReward = [this](const dw::AdReward&) { heard.push_back("reward"); };
        c.paid = [this](const dw::AdValue&) { heard.push_back("paid"); };
        return ad;
    }

    // Declaration order matters: the network is built from the world and a pointer to
    // connectivity, so both must be constructed before it and destroyed after it.
    dw::World world;
    dw::Connectivity connectivity;
    dw::SimulatedAdNetwork network;
    std::vector<std::string> heard;
};

TEST(SimulatedAdNetwork, LoadsBeforeInitialisationFailAndReadyArrivesAfterTheLatency) {
    dw::World world;
    dw::SimulatedAdNetwork network(world);
    std::string failure;
    auto ad = network.createAd(AdFormat::Interstitial, "unit");
    ad->callbacks.failedToLoad = [&](const dw::AdError& e) { failure = dw::toString(e.code); };
    ad->load();
    // The failure isn't delivered inside load, so a frame has to run before it can be checked.
    world.step();
    EXPECT_EQ(failure, "not initialised");

    int ready = 0;
    network.initialize([&] { ++ready; });
    network.initialize([&] { ++ready; });  // a second caller waits for the same start-up
    // Stops just short of the latency, and the 0.1 s that follows crosses it, which pins the
    // start-up time from both sides.
    runFor(world, network.settings().initializeLatency - 0.05);
    EXPECT_FALSE(network.isInitialized());
    runFor(world, 0.1);
    EXPECT_TRUE(network.isInitialized());
    EXPECT_EQ(ready, 2);
    // A network that is already running still answers a new caller, on the next frame and without
    // a second latency.
    network.initialize([&] { ++ready; });
    world.step();
    EXPECT_EQ(ready, 3);
}

TEST_F(AdNetworkTest, InterstitialLoadsShowsOnceAndCloses) {
    auto ad = makeAd(AdFormat::Interstitial);
    ad->load();
    // The load is still open after 0.45 s and done after 0.55 s, so these two waits bracket its
    // duration.
    runFor(world, 0.45);
    EXPECT_TRUE(heard.empty());
    runFor(world, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(ad->isLoaded());

    ad->show();
    // The ad is used up inside show itself, before "opening" arrives, so a caller can't mistake it
    // for one that may be shown again.
    EXPECT_FALSE(ad->isLoaded());
    runFor(world, 0.15);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "paid"}));
    runFor(world, 3.0);
    EXPECT_EQ(heard.back(), "closed");

    ad->show();  // an interstitial is good for one show
    world.step();
    EXPECT_EQ(heard.back(), "failedToShow: already shown");
}

TEST_F(AdNetworkTest, ShowingBeforeTheLoadFinishesFails) {
    auto ad = makeAd(AdFormat::Rewarded);
    // No load was requested at all, so the show is answered with a failure on the next frame and
    // doesn't wait for a load to come.
    ad->show();
    world.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToShow: not ready"}));
}

TEST_F(AdNetworkTest, RewardArrivesBeforeCloseOnlyWhenWatchedToTheEnd) {
    // Outcomes are taken in order, one per show. They belong to the network and the format, not to
    // one ad, which is why the fresh ad in each pass below gets the next one.
    network.scriptShows(AdFormat::Rewarded, {ShowOutcome::WatchedToEnd, ShowOutcome::ClosedEarly, ShowOutcome::FailedToShow});
    const std::vector<std::vector<std::string>> expected = {
        {"loaded", "opening", "paid", "reward", "closed"},
        {"loaded", "opening", "paid", "closed"},
        {"loaded", "failedToShow: internal error"},
    };
    for (const auto& wanted : expected) {
        heard.clear();
        auto ad = makeAd(AdFormat::Rewarded);
        ad->load();
        // Long enough for the load, which takes about half a second; a show made earlier would
        // fail with "not ready".
        runFor(world, 0.6);
        ad->show();
        runFor(world, 3.5);
        EXPECT_EQ(heard, wanted);
    }
}

TEST_F(AdNetworkTest, ScriptedFillRatesAndConnectivityDecideLoads) {
    // The three passes of the loop use up these outcomes, one per load of the same ad. With the
    // script empty, the fill rate and connectivity decide the loads after it.
    network.scriptLoads(AdFormat::Interstitial, {LoadOutcome::NoFill, LoadOutcome::NetworkError, LoadOutcome::Filled});
    auto ad = makeAd(AdFormat::Interstitial);
    for (int i = 0; i < 3; ++i) {
        ad->load();
        runFor(world, 0.6);
    }
    // Settings can be changed while the network runs, and the next load follows them: a rate of 0
    // gives "no fill".
    network.settings().fillRate = 0.0f;
    ad->load();
    runFor(world, 0.6);
    // Full fill is restored first, so that the lost connection is the only thing left that can
    // make the next load fail.
    network.settings().fillRate = 1.0f;
    connectivity.setReachable(false);
    ad->load();
    runFor(world, 0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad: no fill", "failedToLoad: network error", "loaded",
                                               "failedToLoad: no fill", "failedToLoad: network error"}));
    auto nameless = makeAd(AdFormat::Interstitial, "");
    connectivity.setReachable(true);
    // An empty unit id is refused after a single frame, although the network is reachable again
    // and would fill the request.
    nameless->load();
    world.step();
    EXPECT_EQ(heard.back(), "failedToLoad: invalid request");
}

TEST(SimulatedAdNetwork, PartialFillIsTheSameForTheSameSeed) {
    // Each call builds its own world and network, so nothing carries over between runs and the
    // seed is the only input that differs. The result has one letter per answer, L for a load and
    // F for a failure.
    auto outcomes = [](std::uint64_t seed) {
        dw::World world;
        dw::AdNetworkSettings settings;
        settings.fillRate = 0.5f;
        settings.seed = seed;
        dw::SimulatedAdNetwork network(world, settings);
        network.initialize();
        runFor(world, 0.5);
        std::string result;
        auto ad = network.createAd(AdFormat::Banner, "unit");
        ad->callbacks.loaded = [&] { result += 'L'; };
        ad->callbacks.failedToLoad = [&](const dw::AdError&) { result += 'F'; };
        for (int i = 0; i < 24; ++i) {
            ad->load();
            runFor(world, 0.55);
        }
        return result;
    };
    const std::string first = outcomes(7);
    EXPECT_EQ(first, outcomes(7));
    // Two runs that only filled or only failed would also be equal, so both letters must occur for
    // the comparison to mean anything.
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
}

TEST_F(AdNetworkTest, BannerShowsHidesAndReportsTaps) {
    auto banner = makeAd(AdFormat::Banner);
    EXPECT_EQ(banner->size().width, 320);
    EXPECT_EQ(banner->size().height, 50);
    banner->show();  // not loaded yet: stays off screen
    EXPECT_FALSE(banner->isVisible());
    banner->load();
    runFor(world, 0.6);
    banner->show();
    // A repeated show of a visible banner must not report "paid" again; the list at the end holds
    // it once.
    banner->show();
    EXPECT_TRUE(banner->isVisible());
    // The tap is what produces "opening" and "closed" for a banner; showing it reports only
    // "paid".
    network.tapBanner(*banner);
    runFor(world, 3.1);
    banner->hide();
    EXPECT_FALSE(banner->isVisible());
    // Hiding takes the banner off screen but doesn't use it up, unlike showing an interstitial.
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "paid", "opening", "closed"})) << "paid once per load";
}

TEST_F(AdNetworkTest, DestroyedOrDroppedAdsHearNothingMore) {
    auto destroyed = makeAd(AdFormat::Interstitial);
    auto dropped = makeAd(AdFormat::Rewarded);
    destroyed->load();
    dropped->load();
    // Both loads are still pending here. One ad is destroyed while its handle is kept, the other
    // loses its last handle, and neither may call back afterwards.
    destroyed->destroy();
    dropped.reset();
    runFor(world, 1.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(destroyed->state(), dw::NetworkAd::State::Destroyed);
    // A destroyed ad ignores the load silently: not even failedToLoad is heard.
    destroyed->load();
    world.step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdNetworkTest, AnswersKeepComingWhileGameTimeIsStopped) {
    auto ad = makeAd(AdFormat::Interstitial);
    ad->load();
    // Game time stops after the request is made, so the load, the show and the close all have to
    // be timed by the real clock.
    world.setTimeScale(0.0f);
    runFor(world, 0.6);
    ad->show();
    runFor(world, 3.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "paid", "closed"}));
}

TEST_F(AdNetworkTest, RequestsAreRecordedInOrder) {
    auto banner = makeAd(AdFormat::Banner, "banner-unit");
    banner->load();
    runFor(world, 0.6);
    banner->show();
    banner->hide();
    banner->destroy();
    const auto& requests = network.requests();
    // The four entries are load, show, hide and destroy; creating the ad isn't recorded.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].action, "load");
    EXPECT_EQ(requests[0].unitId, "banner-unit");
    EXPECT_EQ(requests[3].action, "destroy");
}

TEST(SimulatedAdNetwork, AnAdThatOutlivesItsNetworkDoesNothing) {
    dw::World world;
    // Declared outside the inner block so that the handle survives the network that created it.
    std::shared_ptr<dw::NetworkAd> ad;
    {
        dw::SimulatedAdNetwork network(world);
        ad = network.createAd(AdFormat::Interstitial, "unit");
    }
    dw::log::ScopedCapture capture;
    ad->load();
    ad->show();
    world.step();
    // One error each for load and show, which must not reach into the network that is gone.
    // destroy comes after this count and still changes the state.
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
    ad->destroy();
    EXPECT_EQ(ad->state(), dw::NetworkAd::State::Destroyed);
}

} // namespace
