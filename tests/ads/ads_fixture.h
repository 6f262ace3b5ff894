#pragma once
// A world with recording service stand-ins and one ad controller built from settings the test
// chooses, started on the world's first frame. Network answers come in real seconds, which the
// headless frames advance by 1/60 each.
//
//     device.osLevel = 27;
//     AdsController& ads = start([](ads::AdsSettings& s) { s.ExculdeDevicesList = {"Headless"}; });
//     runFor(1.0);

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_controller.h"
#include "ads/ads_settings.h"
#include "ads/class_values.h"
#include "gameplay/ads_interface.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"

namespace ads_test {

inline ads::AdsSettings liveSettings() {
    ads::AdsSettings s;
    s.BannerID = "unit/banner";
    s.NativeBannerID = "unit/rectangle";
    s.InterstitialID = "unit/interstitial";
    s.RewardedVideoID = "unit/rewarded";
    s.VideoNetworkID = "game-42";
    s.VideoInterstitialID = "video/interstitial";
    s.VideoRewardedID = "video/rewarded";
    s._BannerPostions = 1;
    s._NativeBannerPostions = 6;
    return s;
}

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { ads::resetClassValues(); }
    void TearDown() override {
        dw::setActiveServices(nullptr);
        m_services.reset();
        ads::resetClassValues();
    }

    // Installs the services with the fixture's device and reachability; start() does it too.
    dw::PlatformServices& installServices() {
        if (!m_services) {
            dw::ServiceOptions options;
            options.device = device;
            options.reachability = reachability;
            m_services = std::make_unique<dw::PlatformServices>(world, std::move(options));
            dw::setActiveServices(m_services.get());
        }
        return *m_services;
    }

    // Builds the controller's object from live settings changed by adjust, then runs the first
    // frame, on which the controller starts up.
    AdsController& start(const std::function<void(ads::AdsSettings&)>& adjust = {}) {
        installServices();
        ads::AdsSettings settings = liveSettings();
        if (adjust) adjust(settings);
        {
            dw::World::ConstructionScope scope(world);
            ads::buildAdsController(world.createObject("AdsController"), settings);
        }
        world.step();
        AdsController* made = AdsController::registered();
        EXPECT_NE(made, nullptr);
        return *made;
    }

    // Starts, and runs until both networks have answered their start-up and first loads.
    AdsController& startReady(const std::function<void(ads::AdsSettings&)>& adjust = {}) {
        AdsController& controller = start(adjust);
        runFor(1.5);
        return controller;
    }

    void runFor(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / dw::World::kHeadlessFrameTime - 1e-6));
        for (int i = 0; i < frames; ++i) world.step();
    }

    // These install the services, with the fixture's device, when they are not yet.
    dw::SimulatedAdNetwork& adNetwork() { return installServices().adNetwork(); }
    dw::SimulatedVideoNetwork& videoNetwork() { return installServices().videoNetwork(); }
    dw::Connectivity& connectivity() { return installServices().connectivity(); }
    dw::DeviceInfo& liveDevice() { return installServices().device(); }

    // The ad network calls since the last clear, as "format action unit".
    std::vector<std::string> adCalls() const {
        std::vector<std::string> calls;
        for (const auto& r : m_services->adNetwork().requests()) {
            calls.push_back(std::string(dw::toString(r.format)) + " " + r.action + " " + r.unitId);
        }
        return calls;
    }
    // The video network calls since the last clear, as "action id".
    std::vector<std::string> videoCalls() const {
        std::vector<std::string> calls;
        for (const auto& r : m_services->videoNetwork().requests()) calls.push_back(r.action + " " + r.unitId);
        return calls;
    }

    static bool shown(const dw::Ref<dw::SceneObject>& object) { return object && object->activeSelf(); }

    // Counts raises of each event list, by name.
    void countEvents(AdsController& controller) {
        auto counter = [this](const char* name) { return [this, name] { ++events[name]; }; };
        controller.OnAdLoadedEvent.addListener(counter("loaded"));
        controller.OnAdFailedToLoadEvent.addListener(counter("failedToLoad"));
        controller.OnAdOpeningEvent.addListener(counter("opening"));
        controller.OnAdFailedToShowEvent.addListener(counter("failedToShow"));
        controller.OnUserEarnedRewardEvent.addListener(counter("reward"));
        controller.OnAdClosedEvent.addListener(counter("closed"));
    }

    dw::DeviceInfo device = dw::DeviceInfo::headless();
    dw::Connectivity::Reachability reachability = dw::Connectivity::Reachability::ViaLocalAreaNetwork;
    std::map<std::string, int> events;
    dw::World world{7};

private:
    std::unique_ptr<dw::PlatformServices> m_services;
};

} // namespace ads_test
