/*
 * Passes the advert step to the active ad controller and catches what it throws, so that the
 * routine calling showinter can go on to its remaining wait.
 */
#include "frontend/ui/pause_complete_dlg.h"

#include <exception>

#include "gameplay/ads_interface.h"
#include "platform/engine/log.h"

void PauseCompleteDlg::showinter() {
    // An advert that fails must never break the dialog.
    try {
        gameplay::AdsInterface* ads = gameplay::activeAds();
        if (!ads) {
            dw::log::warn("PauseCompleteDlg: no ad controller is running; the dialog goes on without its advert");
            return;
        }
        ads->LevelPauseCompletePanel();
    } catch (const std::exception& failure) {
        dw::log::error("PauseCompleteDlg: the advert step failed ({}); the dialog carries on", failure.what());
    } catch (...) {
        // Reached by throws not derived from std::exception, which offer no what() text to log.
        dw::log::error("PauseCompleteDlg: the advert step failed; the dialog carries on");
    }
}
