#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/event_list.h"
#include "gameplay/ads_interface.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/services/ad_types.h"
#include "platform/services/network_ad.h"
#include "platform/services/video_network_listener.h"

namespace dw {
class SceneObject;
class World;
class SimulatedAdNetwork;
class SimulatedVideoNetwork;
} // namespace dw

// The game's one advertising component, for the whole run: it decides whether ads may be asked
// for on this device, holds the ad network's banners, interstitial and rewarded ad, drives the
// video network's two placements, and raises the scene's event lists on every ad callback.
// It pays nothing itself: rewards go out through OnUserEarnedRewardEvent.
//
// Ad network operations stay silent until that network has reported it is ready, while the
// device is excluded, or (most of them) while the internet cannot be reached; nothing is queued
// for later. Every network answer arrives on the main thread at the start of a frame.
class AdsController : public dw::Component, public dw::VideoNetworkListener, public gameplay::AdsInterface {
public:
    // Checked references to the controller follow the component's life.
    using dw::Component::lifeToken;

    // Set on the object or its template.
    bool TestIds = false;
    std::string BannerID;
    std::string NativeBannerID;
    std::string InterstitialID;
    std::string RewardedVideoID;
    std::string VideoNetworkID;
    std::string VideoInterstitialID;
    std::string VideoRewardedID;
    int _BannerPostions = 0;
    int _NativeBannerPostions = 0;
    dw::Ref<dw::SceneObject> _LoadingScreen;
    dw::Ref<dw::SceneObject> _BannerSpace;
    dw::Ref<dw::SceneObject> _NativeSpace;
    dw::Ref<dw::SceneObject> _RewardedLoading;

    // Held ad network ads; null when none.
    std::shared_ptr<dw::NetworkAd> bannerView;
    std::shared_ptr<dw::NetworkAd> bannerViewNative;
    std::shared_ptr<dw::NetworkAd> interstitial;
    std::shared_ptr<dw::NetworkAd> rewardedAd;

    // The system level as decimal text; empty while unknown (always with test ids).
    std::string _API_Level;
    std::vector<std::string> ExculdeDevicesList;
    std::string DeviceModel;
    bool DeviceInculdeExculde_Flag = true;
    bool isAdNetworkInitialized = false;

    ads::EventList OnAdLoadedEvent;
    ads::EventList OnAdFailedToLoadEvent;
    ads::EventList OnAdOpeningEvent;
    ads::EventList OnAdFailedToShowEvent;
    ads::EventList OnUserEarnedRewardEvent;
    ads::EventList OnAdClosedEvent;

    // The video network's placements are loaded and ready to show.
    bool VideoInterstitialHandler = false;
    bool VideoRewardedHandler = false;

    // The registered controller. Without one, the first controller among the loaded scene
    // objects is registered; without any, one is made from the "AdsController" resource.
    static AdsController& Instance(dw::World& world);
    // The registered controller, or nullptr; never makes one.
    static AdsController* registered();

    // The time scale an advert leaves behind: 1, or 0 while a dialog holds game time
    // (gameplay::gameTimeHeld).
    void giveTimeBack();

    // Does nothing: fetching Instance is what makes sure a controller exists.
    void Initialize() {}

    void RequestBanner();
    void RequestBannerNative();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void ShowBanner() override;
    void ShowBannerNative();
    void HideBanner() override;
    void HideBannerNative();
    void ShowInterstitial() override;
    void ShowRewaredVideo();
    bool isRewaredVideo() const;
    void CompleteAds() override;
    void VideoNetworkAds();
    void LevelPauseCompletePanel() override;

    void ShowInerstitialAd();
    void LoadInerstitialAd();
    void ShowRewardedAd();
    void LoadRewardedAd();

    int getSDKInt() const;
    bool CheckExculdeDeviceModel() const;
    bool IsInternetAvailable() const;

    // Video network answers.
    void onVideoNetworkReady() override;
    void onVideoNetworkFailed(dw::VideoInitError error, const std::string& message) override;
    void onPlacementLoaded(const std::string& placementId) override;
    void onPlacementFailedToLoad(const std::string& placementId, dw::VideoLoadError error, const std::string& message) override;
    void onShowFailed(const std::string& placementId, dw::VideoShowError error, const std::string& message) override;
    void onShowStarted(const std::string& placementId) override;
    void onShowClicked(const std::string& placementId) override;
    void onShowCompleted(const std::string& placementId, dw::VideoCompletion completion) override;

    // Back to no registered controller; tests call it between cases.
    static void resetInstance();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void SetUpTestIDs();
    void InitAds();
    void onAdNetworkReady();
    // The pause/complete ad sequence.
    dw::Routine SHowAds();

    // isAdNetworkInitialized, the device allowed, and the internet reachable.
    bool adGate() const;
    bool deviceGate() const { return isAdNetworkInitialized && DeviceInculdeExculde_Flag; }

    // The standard banner, or with native set the medium rectangle.
    void requestBanner(bool native);
    void subscribeBanner(dw::NetworkAd& ad, bool native);
    void subscribeInterstitial(dw::NetworkAd& ad);
    void subscribeRewarded(dw::NetworkAd& ad);

    // null, after a log line, when no services are installed.
    static dw::SimulatedAdNetwork* adNetwork();
    static dw::SimulatedVideoNetwork* videoNetwork();

    // Whether each banner is meant to be on screen. A fresh banner is, until hidden, as with a
    // phone network's banners; the stand-in network puts one on screen only when shown after it
    // has loaded, so the loaded answer shows it then.
    bool m_bannerWanted = false;
    bool m_nativeWanted = false;

    // A rewarded ad replaced while it plays still pays when it ends; kept here until it has.
    std::vector<std::shared_ptr<dw::NetworkAd>> m_replacedRewarded;
};
