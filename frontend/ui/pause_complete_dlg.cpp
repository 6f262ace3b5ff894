#include "frontend/ui/pause_complete_dlg.h"

#include <exception>

#include "ads/ads_controller.h"
#include "platform/engine/log.h"

void PauseCompleteDlg::showinter() {
    // An advert that fails must never break the dialog.
    try {
        AdsController::Instance(world()).LevelPauseCompletePanel();
    } catch (const std::exception& failure) {
        dw::log::error("PauseCompleteDlg: the advert step failed ({}); the dialog carries on", failure.what());
    } catch (...) {
        dw::log::error("PauseCompleteDlg: the advert step failed; the dialog carries on");
    }
}
