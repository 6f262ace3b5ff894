#include "frontend/ui/failed_dlg.h"

#include <exception>

#include "gameplay/ads_interface.h"
#include "platform/engine/log.h"

void FailedDlg::showinter() {
    // As on the pause dialog, an advert that fails must never break the dialog.
    try {
        gameplay::AdsInterface* ads = gameplay::activeAds();
        if (!ads) {
            dw::log::warn("FailedDlg: no ad controller is running; the dialog goes on without its advert");
            return;
        }
        ads->ShowInterstitial();
    } catch (const std::exception& failure) {
        dw::log::error("FailedDlg: the advert step failed ({}); the dialog carries on", failure.what());
    } catch (...) {
        dw::log::error("FailedDlg: the advert step failed; the dialog carries on");
    }
}
