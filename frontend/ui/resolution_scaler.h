#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

// Renders the game below the screen's resolution to spare the device: the first scaler of the
// run notes the screen's resolution, asks for resolutionScale of it, full screen, and sets the
// target frame rate to 60. Every scaler outlives scene loads.
class ResolutionScaler : public dw::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    float resolutionScale = 0.75f;
    // The screen's resolution when the first scaler was created.
    float defaultResolutionWidth = 0.0f;
    float defaultResolutionHeight = 0.0f;

    static dw::Ref<ResolutionScaler> instance;

    // The start resolution times scale, full screen.
    void SetResolutionCustom(int scale);

protected:
    void onCreate() override;
};
