/*
 * Runs a dialog's opening as one routine: onEnable shows the picture and starts openingSteps,
 * which may call the subclass's showinter and ends in loadingfalse. m_opening is non-zero only
 * while that routine is pending, and m_holdingTime tells whether this dialog holds game time.
 * onDisable reads both to decide what to cancel and release.
 */
#include "frontend/ui/loading_dialog.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "gameplay/ads_interface.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/image.h"

namespace {

bool internetReachable() { return dw::hasActiveServices() && dw::services().connectivity().isReachable(); }

} // namespace

void LoadingDialog::onEnable() {
    const int picture = world().random().range(1, kLoadingPictures + 1);
    if (dw::SceneObject* loading = Loading.get()) {
        if (dw::Image* image = loading->getComponent<dw::Image>()) image->setSprite("Loading/" + std::to_string(picture));
        loading->setActive(true);
    }
    m_opening = startRoutine(openingSteps());
}

dw::Routine LoadingDialog::openingSteps() {
    const bool advert = internetReachable() && m_advertDelay < kLoadingSeconds;
    if (advert) {
        co_await dw::wait::realSeconds(m_advertDelay);
        showinter();
    }
    // Both branches last kLoadingSeconds in total: an advert delay of 0.6 s leaves 1.4 s here.
    co_await dw::wait::realSeconds(advert ? kLoadingSeconds - m_advertDelay : kLoadingSeconds);
    // Cleared first, so that a later onDisable does not try to stop a routine that has run out.
    m_opening = 0;
    loadingfalse();
}

void LoadingDialog::onDisable() {
    // Left before its opening finished: stopping game time now would freeze a game with no
    // dialog left to restart it.
    if (m_opening != 0) stopRoutine(m_opening);
    m_opening = 0;
    if (m_holdingTime) {
        m_holdingTime = false;
        gameplay::holdGameTime(false);
    }
    if (dw::SceneObject* loading = Loading.get()) loading->setActive(false);
}

void LoadingDialog::loadingfalse() {
    if (dw::SceneObject* loading = Loading.get()) loading->setActive(false);
    world().setTimeScale(0.0f);
    // The flag keeps it to one hold per dialog, even if loadingfalse is called twice.
    if (!m_holdingTime) {
        m_holdingTime = true;
        gameplay::holdGameTime(true);
    }
}
