#pragma once

#include <string>

#include "platform/engine/component.h"

namespace dw {
class Toasts;
}

// Shows a short notice over the game, the way the phone shows a toast.
class ShowToast : public dw::Component {
public:
    std::string toastString;
    // Where notices are shown: the app's surface, found anew for every notice.
    dw::Toasts* currentActivity = nullptr;

    void showToastOnUiThread(std::string toastString);

private:
    void showShortToast();
};
