#pragma once

#include "frontend/ui/loading_dialog.h"

// The pause / level-complete dialog: its advert step runs the ad controller's pause/complete
// sequence 0.6 s after it opens.
class PauseCompleteDlg : public LoadingDialog {
public:
    static constexpr float kAdvertDelay = 0.6f;

    PauseCompleteDlg() : LoadingDialog(kAdvertDelay) {}

    void showinter() override;
};
