/*
 * Keeps one advertising controller registered for the run, starts both ad networks and picks which
 * one fills a break in play. Creation registers the component and keeps its object across scene
 * loads; start then settles the device facts and initialises the networks. The ad network's ready
 * answer sets isAdNetworkInitialized and makes the first requests. CompleteAds passes adGate,
 * which joins that flag, the device verdict and reachability, so a call made too early does
 * nothing.
 */
#include "ads/ads_controller.h"

#include <string>

#include "ads/ads_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/ui_refs.h"

namespace {

// A checked reference: once the component is gone it reads as null, and Instance then finds or
// builds another.
dw::Ref<AdsController> g_registered;

// The only level on which listed devices lose their ads, and on which the video network's
// interstitial is never shown.
constexpr const char* kExcludedLevel = "27";
// An exclusive bound: a device reporting exactly 2000 gets no advert from VideoNetworkAds, one
// reporting 2001 may.
constexpr int kVideoAdsMinimumMemoryMb = 2000;

} // namespace

AdsController& AdsController::Instance(dw::World& world) {
    if (AdsController* controller = g_registered.get()) return *controller;
    if (AdsController* found = world.findComponent<AdsController>()) {
        g_registered = dw::Ref<AdsController>(found);
        return *found;
    }
    dw::SceneObject& root = world.instantiate(ads::adsControllerTemplate(world));
    AdsController* made = root.getComponent<AdsController>();
    // The made controller registered itself when it was created, unless the caller holds a
    // construction scope open; either way it is the one from now on.
    g_registered = dw::Ref<AdsController>(made);
    return *made;
}

AdsController* AdsController::registered() { return g_registered.get(); }

void AdsController::resetInstance() {
    // Must run before the reset below, which loses the pointer to compare with. Another active ads
    // object is left in place.
    if (AdsController* controller = g_registered.get(); controller && gameplay::activeAds() == controller) {
        gameplay::setActiveAds(nullptr);
    }
    g_registered.reset();
}

void AdsController::onCreate() {
    // A second controller takes its whole object down with it. The test against this lets a
    // controller through that Instance registered before its creation ran.
    if (AdsController* other = g_registered.get(); other && other != this) {
        world().destroy(object());
        return;
    }
    g_registered = dw::Ref<AdsController>(this);
    world().scenes().keepAcrossLoads(object());
    gameplay::setActiveAds(this);
}

void AdsController::onDestroy() {
    // A destroyed duplicate was never made the active ads, so the registered controller's entry
    // survives it.
    if (gameplay::activeAds() == this) gameplay::setActiveAds(nullptr);
    // Answers still on their way to the held ads must not reach a controller that is gone.
    for (auto* held : {&bannerView, &bannerViewNative, &interstitial, &rewardedAd}) {
        if (*held) (*held)->callbacks = {};
    }
    for (auto& replaced : m_replacedRewarded) replaced->callbacks = {};
}

void AdsController::onStart() {
    if (g_registered.get() != this) return;  // a duplicate, on its way out
    if (TestIds) {
        SetUpTestIDs();
    } else {
        // With test ids the level stays unset, so the device list cannot exclude anything.
        _API_Level = std::to_string(getSDKInt());
    }
    DeviceModel = dw::hasActiveServices() ? dw::services().device().model : std::string();
    // Needs both the level and the model from above. A listed model on level 27 turns the flag off
    // and closes the ad gates; the same model on 28 keeps its ads.
    DeviceInculdeExculde_Flag = !CheckExculdeDeviceModel();
    dw::show(_LoadingScreen, false);
    if (dw::SimulatedVideoNetwork* video = videoNetwork(); video && !video->isInitialized()) {
        video->initialize(VideoNetworkID, TestIds, this);
    }
    InitAds();
}

void AdsController::SetUpTestIDs() {
    BannerID = dw::SimulatedAdNetwork::kTestBannerUnit;
    NativeBannerID = dw::SimulatedAdNetwork::kTestBannerUnit;
    InterstitialID = dw::SimulatedAdNetwork::kTestInterstitialUnit;
    RewardedVideoID = dw::SimulatedAdNetwork::kTestRewardedUnit;
    VideoNetworkID = dw::SimulatedVideoNetwork::kTestGameId;
}

void AdsController::InitAds() {
    dw::SimulatedAdNetwork* network = adNetwork();
    if (!network) return;
    // The answer may come after the controller is destroyed, so the callback holds a checked
    // reference instead of this.
    network->initialize([self = dw::Ref<AdsController>(this)] {
        if (AdsController* controller = self.get()) controller->onAdNetworkReady();
    });
}

void AdsController::onAdNetworkReady() {
    dw::log::info("Ad network initialised.");
    // Set first, because each request below returns early without it.
    isAdNetworkInitialized = true;
    RequestBanner();
    RequestBannerNative();
    // Requesting the rectangle marked it as wanted. This clears the mark, so it loads without
    // appearing, and shows the standard banner instead.
    HideBannerNative();
    RequestInterstitial();
    RequestRewardBasedVideo();
}

bool AdsController::IsInternetAvailable() const {
    if (!dw::hasActiveServices()) return false;
    const auto reachability = dw::services().connectivity().reachability();
    return reachability == dw::Connectivity::Reachability::ViaCarrierData ||
           reachability == dw::Connectivity::Reachability::ViaLocalAreaNetwork;
}

bool AdsController::adGate() const { return deviceGate() && IsInternetAvailable(); }

int AdsController::getSDKInt() const {
    if (!dw::hasActiveServices()) {
        dw::log::error("AdsController: no device services installed; the system level reads as 0");
        return 0;
    }
    return dw::services().device().osLevel;
}

bool AdsController::CheckExculdeDeviceModel() const {
    for (const std::string& model : ExculdeDevicesList) {
        if (model == DeviceModel && _API_Level == kExcludedLevel) return true;
    }
    return false;
}

// Tries the ad network's interstitial, then the video network's. With neither ready it only
// requests one, and this break passes without an advert.
void AdsController::CompleteAds() {
    if (!adGate()) return;
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    if (VideoInterstitialHandler && std::to_string(getSDKInt()) != kExcludedLevel) {
        // Showing clears VideoInterstitialHandler; the answer to the load that follows sets it
        // again.
        ShowInerstitialAd();
        LoadInerstitialAd();
        return;
    }
    RequestInterstitial();
}

void AdsController::VideoNetworkAds() {
    // Does not use adGate, so video adverts can run before the ad network has reported ready.
    if (!DeviceInculdeExculde_Flag || !IsInternetAvailable()) return;
    if (!dw::hasActiveServices() || dw::services().device().memoryMb <= kVideoAdsMinimumMemoryMb) return;
    if (!VideoInterstitialHandler) return;
    if (std::to_string(getSDKInt()) != kExcludedLevel) {
        ShowInerstitialAd();
        LoadInerstitialAd();
    }
}

void AdsController::LevelPauseCompletePanel() {
    if (!IsInternetAvailable()) return;
    startRoutine(SHowAds());
}

// Real seconds: the pause dialog that starts this sequence stops game time before the second
// wait is over, and an overlay waiting on game time would then cover the dialog for good.
void AdsController::giveTimeBack() { world().setTimeScale(gameplay::gameTimeHeld() ? 0.0f : 1.0f); }

dw::Routine AdsController::SHowAds() {
    // The screen is covered 0.25 seconds before the advert is asked for and uncovered 1.25 seconds
    // after, about 1.5 real seconds in all.
    dw::show(_LoadingScreen, true);
    co_await dw::wait::realSeconds(0.25);
    CompleteAds();
    giveTimeBack();
    co_await dw::wait::realSeconds(1.25);
    dw::show(_LoadingScreen, false);
}

dw::SimulatedAdNetwork* AdsController::adNetwork() {
    if (!dw::hasActiveServices()) {
        dw::log::error("AdsController: no ad services installed; ads stay off");
        return nullptr;
    }
    return &dw::services().adNetwork();
}

dw::SimulatedVideoNetwork* AdsController::videoNetwork() {
    if (!dw::hasActiveServices()) {
        dw::log::error("AdsController: no ad services installed; video ads stay off");
        return nullptr;
    }
    return &dw::services().videoNetwork();
}
