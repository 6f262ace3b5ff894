/*
 * Passes a notice to the platform's toasts by way of the two public fields; with no services
 * active, the fields keep their earlier values and nothing is shown.
 */
#include "frontend/ui/show_toast.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/services/platform_services.h"

void ShowToast::showToastOnUiThread(std::string text) {
    if (!dw::hasActiveServices()) {
        dw::log::error("ShowToast: no services installed; the notice \"{}\" is not shown", text);
        return;
    }
    currentActivity = &dw::services().toasts();
    toastString = std::move(text);
    showShortToast();
}

void ShowToast::showShortToast() {
    if (currentActivity) currentActivity->show(toastString);
}
