#pragma once

#include "platform/engine/component.h"

// Placed in a scene so that the ad controller exists from that scene on: when created it fetches
// the controller, which makes one from its resource if there is none yet.
class InitializeAds : public dw::Component {
protected:
    void onCreate() override;
};
