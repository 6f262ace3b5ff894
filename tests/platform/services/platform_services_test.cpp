/*
 * Checks the bundle that builds the platform services for one world and hands them out by
 * reference. Options given at construction choose the analytics backend and the starting
 * connectivity, and without them the bundle records in memory. The tests act through one service
 * and look at the effect in another place: a record, a log file, an ad's failure or the global
 * access point.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/platform_services.h"
#include "service_fixture.h"

namespace {

using dw::testing::runFor;

TEST(PlatformServices, HeadlessDefaultsRecordEverything) {
    dw::World world;
    dw::PlatformServices services(world);
    // Null would mean that another backend is in use, so the pointer is checked before the tests
    // read through it.
    ASSERT_NE(services.recordedAnalytics(), nullptr);
    services.analytics().send("GameStarted");
    EXPECT_EQ(services.recordedAnalytics()->count("GameStarted"), 1);
    EXPECT_EQ(services.device().model, "Headless");
    EXPECT_EQ(services.device().memoryMb, 4096);
    EXPECT_EQ(services.device().osLevel, dw::DeviceInfo::kDesktopOsLevel);
    EXPECT_TRUE(services.connectivity().isReachable());
    EXPECT_EQ(services.browser().mode(), dw::BrowserOpener::Mode::Record);

    services.toasts().show("Saved");
    services.sharing().shareText("Driftwood", "https://example.org/store");
    EXPECT_EQ(services.toasts().shown(), (std::vector<std::string>{"Saved"}));
    ASSERT_EQ(services.sharing().requests().size(), 1u);
    EXPECT_EQ(services.sharing().requests()[0].subject, "Driftwood");
    EXPECT_EQ(services.sharing().requests()[0].text, "https://example.org/store");
}

TEST(PlatformServices, TheNetworksReadTheBundlesConnectivity) {
    dw::World world;
    dw::ServiceOptions options;
    // The test never hands this to the ad network; the bundle has to connect the two itself.
    options.reachability = dw::Connectivity::Reachability::NotReachable;
    dw::PlatformServices services(world, options);
    services.adNetwork().initialize();
    runFor(world, 0.5);
    std::string failure;
    auto ad = services.adNetwork().createAd(dw::AdFormat::Interstitial, "unit");
    ad->callbacks.failedToLoad = [&](const dw::AdError& e) { failure = dw::toString(e.code); };
    ad->load();
    runFor(world, 0.6);
    // "network error" instead of "not initialised" shows that start-up finishes even offline and
    // that only the load needs a connection.
    EXPECT_EQ(failure, "network error");
    EXPECT_EQ(dw::toString(services.connectivity().reachability()), std::string("not reachable"));
}

TEST(PlatformServices, AnalyticsFolderSelectsTheFileBackend) {
    const auto folder = std::filesystem::temp_directory_path() / ("dw_services_" + std::to_string(getpid()));
    // Process ids are reused, and the backend appends, so an old log would put a stale event on
    // the first line that is read below.
    std::filesystem::remove_all(folder);
    {
        dw::World world;
        dw::ServiceOptions options;
        options.analyticsFolder = folder;
        dw::PlatformServices services(world, options);
        // The recording backend is absent when events go to a file, so callers must expect null
        // here.
        EXPECT_EQ(services.recordedAnalytics(), nullptr);
        services.analytics().send("PrivacyAccept");
    }
    // Opened only after the bundle is destroyed, when its log has been closed.
    std::ifstream in(folder / "analytics.log");
    std::string line;
    std::getline(in, line);
    // Matches raw text, so it also depends on the JSON being written without a space after the
    // colon.
    EXPECT_NE(line.find("\"event\":\"PrivacyAccept\""), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(PlatformServices, InstalledBundleUninstallsItselfWhenDestroyed) {
    dw::World world;
    {
        dw::PlatformServices services(world);
        // Only the address of a local object is passed. The bundle must withdraw it when
        // destroyed, or dw::services() would lead to an object that no longer exists.
        dw::setActiveServices(&services);
        ASSERT_TRUE(dw::hasActiveServices());
        dw::services().analytics().send("GameStarted");
        EXPECT_EQ(services.recordedAnalytics()->count("GameStarted"), 1);
    }
    EXPECT_FALSE(dw::hasActiveServices());
}

TEST(DeviceInfo, DetectsThisMachine) {
    const dw::DeviceInfo info = dw::DeviceInfo::detect();
    // Model and memory differ between machines, so only their plausibility is checked; the OS
    // level is a fixed constant on desktop.
    EXPECT_FALSE(info.model.empty());
    EXPECT_GT(info.memoryMb, 0);
    EXPECT_EQ(info.osLevel, dw::DeviceInfo::kDesktopOsLevel);
}

} // namespace
