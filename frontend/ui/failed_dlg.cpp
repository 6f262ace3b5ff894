#include "frontend/ui/failed_dlg.h"

#include <exception>

#include "ads/ads_controller.h"
#include "platform/engine/log.h"

void FailedDlg::showinter() {
    // As on the pause dialog, an advert that fails must never break the dialog.
    try {
        AdsController::Instance(world()).ShowInterstitial();
    } catch (const std::exception& failure) {
        dw::log::error("FailedDlg: the advert step failed ({}); the dialog carries on", failure.what());
    } catch (...) {
        dw::log::error("FailedDlg: the advert step failed; the dialog carries on");
    }
}
