#include "ads/watch_video.h"

#include "platform/services/platform_services.h"

#include "ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"

void WatchVideo::onStart() {
    if (!WatchVideoButton) WatchVideoButton = dw::Ref<dw::Button>(object().getComponent<dw::Button>());
    dw::Button* button = WatchVideoButton.get();
    if (!button) {
        dw::log::error("WatchVideo on '{}': no button to listen to; the offer cannot be taken", object().name());
        return;
    }
    m_click = button->onClick.subscribeScoped([this] { ShowWatchVideo(); });
}

void WatchVideo::ShowWatchVideo() {
    AdsController& controller = AdsController::Instance(world());
    if (controller.isRewaredVideo()) {
        startRoutine(RewardedVideo(kAdNetworkTag));
    } else if (controller.VideoRewardedHandler) {
        startRoutine(RewardedVideo(kVideoNetworkTag));
    } else {
        // Nothing loaded: the game started offline, or the last load failed, and neither network
        // tries again by itself. Ask both for a video and tell the player to come back.
        controller.RequestRewardBasedVideo();
        controller.LoadRewardedAd();
        if (dw::hasActiveServices()) dw::services().toasts().show(kNoVideoYet);
    }
}

dw::Routine WatchVideo::RewardedVideo(std::string networkTag) {
    const dw::Ref<AdsController> controller(&AdsController::Instance(world()));
    // The list itself, not a copy of its listeners: the offer started last decides the payout.
    controller->OnUserEarnedRewardEvent = RewadFunction;
    if (dw::SceneObject* waiting = controller->_RewardedLoading.get()) waiting->setActive(true);
    co_await dw::wait::realSeconds(kWaitBeforeVideo);
    AdsController* ads = controller.get();
    if (!ads) co_return;
    if (networkTag == kVideoNetworkTag) {
        ads->ShowRewardedAd();
        ads->LoadRewardedAd();
    } else if (networkTag == kAdNetworkTag) {
        ads->ShowRewaredVideo();
    }
}
