#pragma once

#include "frontend/ui/loading_dialog.h"

// The failure dialog: its advert step, 0.8 s after it opens, asks for an interstitial, which
// shows one when the ad network holds one and otherwise has the next one loaded.
class FailedDlg : public LoadingDialog {
public:
    static constexpr float kAdvertDelay = 0.8f;

    FailedDlg() : LoadingDialog(kAdvertDelay) {}

    void showinter() override;
};
