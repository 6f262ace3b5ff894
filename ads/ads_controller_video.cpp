// The video network half of the controller: its interstitial and rewarded placements.
#include "ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/ui_refs.h"

// Does not check that the placement is loaded; CompleteAds and VideoNetworkAds test
// VideoInterstitialHandler first. The flag is cleared whatever becomes of the show, and only a new
// loaded answer sets it again.
void AdsController::ShowInerstitialAd() {
    if (dw::SimulatedVideoNetwork* video = videoNetwork()) video->show(VideoInterstitialID, this);
    VideoInterstitialHandler = false;
}

void AdsController::LoadInerstitialAd() {
    if (dw::SimulatedVideoNetwork* video = videoNetwork()) video->load(VideoInterstitialID, this);
}

// Does not ask for the next video: VideoRewardedHandler stays false until LoadRewardedAd has been
// called and answered.
void AdsController::ShowRewardedAd() {
    if (dw::SimulatedVideoNetwork* video = videoNetwork()) video->show(VideoRewardedID, this);
    VideoRewardedHandler = false;
}

void AdsController::LoadRewardedAd() {
    if (dw::SimulatedVideoNetwork* video = videoNetwork()) video->load(VideoRewardedID, this);
}

// The first loads wait for this answer. Until each placement reports loaded, its flag stays false
// and CompleteAds passes over the video interstitial.
void AdsController::onVideoNetworkReady() {
    dw::log::info("Video network initialised.");
    LoadRewardedAd();
    LoadInerstitialAd();
}

void AdsController::onVideoNetworkFailed(dw::VideoInitError error, const std::string& message) {
    dw::log::error("Video network initialisation failed: {} - {}", dw::toString(error), message);
}

void AdsController::onPlacementLoaded(const std::string& placementId) {
    dw::log::info("Video placement loaded: {}", placementId);
    // Two separate tests, so if both placements were given the same id, one answer would set both
    // flags.
    if (placementId == VideoInterstitialID) VideoInterstitialHandler = true;
    if (placementId == VideoRewardedID) VideoRewardedHandler = true;
}

void AdsController::onPlacementFailedToLoad(const std::string& placementId, dw::VideoLoadError error, const std::string& message) {
    dw::log::error("Error showing Ad Unit {}: {} - {}", placementId, dw::toString(error), message);
}

void AdsController::onShowFailed(const std::string& placementId, dw::VideoShowError error, const std::string& message) {
    dw::log::error("Video placement {} failed to show: {} - {}", placementId, dw::toString(error), message);
    // Only the rewarded placement has a waiting indicator to take down.
    if (placementId == VideoRewardedID) dw::show(_RewardedLoading, false);
}

void AdsController::onShowStarted(const std::string& placementId) {
    dw::log::info("Video placement {} started.", placementId);
    // Stops the game while the video plays; giveTimeBack in onShowCompleted ends the stop.
    world().setTimeScale(0.0f);
}

void AdsController::onShowClicked(const std::string& placementId) {
    dw::log::info("Video placement {} clicked.", placementId);
}

void AdsController::onShowCompleted(const std::string& placementId, dw::VideoCompletion completion) {
    dw::log::info("Video placement {} ended: {}.", placementId,
                  completion == dw::VideoCompletion::Completed ? "completed" : "skipped");
    // Only the rewarded placement pays, and only when watched to the end. A skipped one just loses
    // its indicator, and a completed interstitial raises no reward.
    if (placementId == VideoRewardedID) {
        if (completion == dw::VideoCompletion::Completed) {
            dw::log::info("rewared Player");
            OnUserEarnedRewardEvent.invoke();
        }
        dw::show(_RewardedLoading, false);
    }
    // Runs for both placements and both endings, or the game would stay frozen after the video.
    // Under a dialog that holds game time the scale remains 0.
    giveTimeBack();
}
