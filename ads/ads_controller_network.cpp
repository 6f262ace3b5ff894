// The ad network half of the controller: its banners, interstitial and rewarded ad.
#include <algorithm>

#include "ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/services/platform_services.h"
#include "platform/ui/ui_refs.h"

namespace {

// Codes 0 to 6 convert directly; 7 or -1 is logged and becomes Bottom. loadAsset already refuses
// such codes, so this covers values set straight on the component.
dw::BannerPosition bannerPosition(int code) {
    if (code < static_cast<int>(dw::BannerPosition::Top) || code > static_cast<int>(dw::BannerPosition::Centre)) {
        dw::log::error("AdsController: banner position {} is not one of 0..6; the banner goes to the bottom", code);
        return dw::BannerPosition::Bottom;
    }
    return static_cast<dw::BannerPosition>(code);
}

} // namespace

// Replaces the held banner of the chosen kind and starts loading the new one. It does not check
// the gates itself: RequestBanner and RequestBannerNative do so before calling.
void AdsController::requestBanner(bool native) {
    dw::SimulatedAdNetwork* network = adNetwork();
    if (!network) return;
    // A reference to the member itself, so the assignment below replaces the controller's banner
    // and not a local copy.
    std::shared_ptr<dw::NetworkAd>& held = native ? bannerViewNative : bannerView;
    if (held) held->destroy();
    held = native ? network->createAd(dw::AdFormat::Banner, NativeBannerID, dw::AdSize::mediumRectangle(),
                                      bannerPosition(_NativeBannerPostions))
                  : network->createAd(dw::AdFormat::Banner, BannerID, dw::AdSize::standardBanner(),
                                      bannerPosition(_BannerPostions));
    (native ? m_nativeWanted : m_bannerWanted) = true;
    // Callbacks go on before the load starts, so that its answer finds them in place.
    subscribeBanner(*held, native);
    held->load();
}

void AdsController::RequestBanner() {
    if (!adGate()) return;
    requestBanner(false);
}

void AdsController::RequestBannerNative() {
    if (!adGate()) return;
    requestBanner(true);
}

void AdsController::RequestInterstitial() {
    if (!adGate()) return;
    dw::SimulatedAdNetwork* network = adNetwork();
    if (!network) return;
    // Whatever is held is dropped, even a loaded interstitial. ShowInterstitial and CompleteAds
    // therefore come here only after finding none loaded.
    if (interstitial) interstitial->destroy();
    interstitial = network->createAd(dw::AdFormat::Interstitial, InterstitialID);
    subscribeInterstitial(*interstitial);
    interstitial->load();
}

void AdsController::RequestRewardBasedVideo() {
    if (!adGate()) return;
    dw::SimulatedAdNetwork* network = adNetwork();
    if (!network) return;
    // The old ad is not destroyed: one that is playing must still pay out and report its close.
    std::erase_if(m_replacedRewarded, [](const auto& ad) { return ad->state() != dw::NetworkAd::State::Showing; });
    // The list keeps the playing ad held once rewardedAd is overwritten, and lets onDestroy reach
    // it to clear its callbacks. Finished ads stay listed until the next request prunes them.
    if (rewardedAd && rewardedAd->state() == dw::NetworkAd::State::Showing) m_replacedRewarded.push_back(rewardedAd);
    rewardedAd = network->createAd(dw::AdFormat::Rewarded, RewardedVideoID);
    subscribeRewarded(*rewardedAd);
    rewardedAd->load();
}

void AdsController::ShowBanner() {
    if (!adGate()) return;
    if (bannerView) {
        // Recorded before showing, so a banner that is still loading is shown by its loaded
        // callback.
        m_bannerWanted = true;
        bannerView->show();
        dw::show(_BannerSpace, true);
    } else {
        // Nothing is on screen yet: the request marks the banner as wanted, the loaded callback
        // shows it, and the opening callback turns on its space.
        RequestBanner();
    }
}

void AdsController::ShowBannerNative() {
    if (!adGate()) return;
    if (bannerViewNative) {
        m_nativeWanted = true;
        bannerViewNative->show();
        dw::show(_NativeSpace, true);
    } else {
        RequestBannerNative();
    }
    // The two banners take turns: showing the rectangle hides the standard banner, and
    // HideBannerNative brings the standard one back.
    HideBanner();
}

void AdsController::HideBanner() {
    // Uses deviceGate, not adGate, so a banner can still be taken down after the connection is
    // lost.
    if (!deviceGate()) return;
    dw::show(_BannerSpace, false);
    // Without this, a banner hidden while loading would appear as soon as its loaded answer came.
    m_bannerWanted = false;
    if (bannerView) bannerView->hide();
}

void AdsController::HideBannerNative() {
    if (!deviceGate()) return;
    m_nativeWanted = false;
    if (bannerViewNative) bannerViewNative->hide();
    // This passes adGate, so while offline the rectangle goes away and the standard banner is not
    // brought back.
    ShowBanner();
    dw::show(_NativeSpace, false);
}

// Shows only what is already loaded. Otherwise the call just starts a load, and the loaded
// callback does not show the result, so the advert has to wait for a later call.
void AdsController::ShowInterstitial() {
    if (!adGate()) return;
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    } else {
        RequestInterstitial();
    }
}

void AdsController::ShowRewaredVideo() {
    if (!adGate()) return;
    // As with the interstitial, a call that finds nothing loaded shows nothing and only prepares a
    // later one.
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
    } else {
        RequestRewardBasedVideo();
    }
}

bool AdsController::isRewaredVideo() const {
    // The device flag is not tested here, because RequestRewardBasedVideo already checks it before
    // creating an ad.
    if (!isAdNetworkInitialized || !IsInternetAvailable()) return false;
    return rewardedAd && rewardedAd->isLoaded();
}

// Callbacks capture a checked reference: an ad outliving its controller reports to no one.
void AdsController::subscribeBanner(dw::NetworkAd& ad, bool native) {
    const dw::Ref<AdsController> self(this);
    const std::string name = native ? "Nativebanner" : "Banner";
    ad.callbacks.loaded = [self, native, name] {
        dw::log::info("{} ad loaded.", name);
        AdsController* controller = self.get();
        if (!controller) return;
        // Looks the banner up when the answer arrives, through the controller, so it acts on the
        // banner held at that moment.
        const std::shared_ptr<dw::NetworkAd>& held = native ? controller->bannerViewNative : controller->bannerView;
        // The flag may have changed since the request: a HideBanner call during loading leaves the
        // banner loaded but off screen.
        if (held && (native ? controller->m_nativeWanted : controller->m_bannerWanted)) held->show();
        controller->OnAdLoadedEvent.invoke();
    };
    ad.callbacks.failedToLoad = [self, name](const dw::AdError& error) {
        dw::log::error("{} ad failed to load. {}", name, error.message);
        if (self) self->OnAdFailedToLoadEvent.invoke();
    };
    ad.callbacks.opening = [self, native, name] {
        dw::log::info("{} ad opening.", name);
        if (!self) return;
        // For a banner shown by its loaded callback, this is where the placeholder is switched on.
        dw::show(native ? self->_NativeSpace : self->_BannerSpace, true);
        self->OnAdOpeningEvent.invoke();
    };
    ad.callbacks.closed = [self, name] {
        dw::log::info("{} ad closed.", name);
        if (self) self->OnAdClosedEvent.invoke();
    };
    // Only logs, so it needs no controller. A micro is a millionth of the currency unit: 2500000
    // micros are 2.5 units.
    ad.callbacks.paid = [name](const dw::AdValue& value) {
        dw::log::info("{} ad paid {} {} micros.", name, value.valueMicros, value.currency);
    };
}

void AdsController::subscribeInterstitial(dw::NetworkAd& ad) {
    const dw::Ref<AdsController> self(this);
    ad.callbacks.loaded = [self] {
        dw::log::info("Interstitial ad loaded.");
        if (self) self->OnAdLoadedEvent.invoke();
    };
    ad.callbacks.failedToLoad = [self](const dw::AdError& error) {
        dw::log::error("Interstitial ad failed to load. {}", error.message);
        if (self) self->OnAdFailedToLoadEvent.invoke();
    };
    ad.callbacks.opening = [self] {
        dw::log::info("Interstitial ad opening.");
        if (self) self->OnAdOpeningEvent.invoke();
    };
    ad.callbacks.closed = [self] {
        dw::log::info("Interstitial ad closed.");
        if (!self) return;
        // The next interstitial is requested before the close listeners run, so a load is already
        // under way for the following break if the gate is open.
        self->RequestInterstitial();
        self->OnAdClosedEvent.invoke();
    };
    ad.callbacks.paid = [](const dw::AdValue& value) {
        dw::log::info("Interstitial ad paid {} {} micros.", value.valueMicros, value.currency);
    };
}

// Payment hangs on earnedReward alone; closing the ad pays nothing. The callbacks stay on an ad
// moved to m_replacedRewarded, so it still pays after a newer one has taken its place.
void AdsController::subscribeRewarded(dw::NetworkAd& ad) {
    const dw::Ref<AdsController> self(this);
    ad.callbacks.loaded = [self] {
        dw::log::info("Reward ad loaded.");
        if (self) self->OnAdLoadedEvent.invoke();
    };
    ad.callbacks.failedToLoad = [self](const dw::AdError&) {
        dw::log::error("Reward ad failed to load.");
        if (self) self->OnAdFailedToLoadEvent.invoke();
    };
    ad.callbacks.opening = [self] {
        dw::log::info("Reward ad opening.");
        if (self) self->OnAdOpeningEvent.invoke();
    };
    ad.callbacks.closed = [self] {
        dw::log::info("Reward ad closed.");
        if (!self) return;
        // The waiting indicator is hidden on close, on a failed show and on the reward, whichever
        // comes first; hiding it again does no harm.
        dw::show(self->_RewardedLoading, false);
        self->RequestRewardBasedVideo();
        self->OnAdClosedEvent.invoke();
    };
    ad.callbacks.failedToShow = [self](const dw::AdError& error) {
        dw::log::error("Reward ad failed to show. {}", error.message);
        if (!self) return;
        dw::show(self->_RewardedLoading, false);
        self->OnAdFailedToShowEvent.invoke();
    };
    // The amount the network reports is not what the game pays: the reward list decides that.
    ad.callbacks.earnedReward = [self](const dw::AdReward&) {
        dw::log::info("Reward ad earned reward.");
        if (!self) return;
        dw::show(self->_RewardedLoading, false);
        self->OnUserEarnedRewardEvent.invoke();
    };
    ad.callbacks.paid = [](const dw::AdValue& value) {
        dw::log::info("Reward ad paid {} {} micros.", value.valueMicros, value.currency);
    };
}
