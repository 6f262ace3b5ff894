/*
 * Sets the render resolution and frame rate once per run, with the static instance marking that it
 * has been done. Later scalers find it set and leave the display alone.
 */
#include "frontend/ui/resolution_scaler.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/screen_resolution.h"

dw::Ref<ResolutionScaler> ResolutionScaler::instance;

namespace {

// Cut towards zero, as a whole number of pixels.
int wholePixels(float pixels) { return static_cast<int>(pixels); }

} // namespace

void ResolutionScaler::onCreate() {
    if (!instance) {
        // Noted before the request below, so that the defaults hold the unscaled size.
        const glm::ivec2 screen = dw::ScreenResolution::instance().screenSize();
        defaultResolutionWidth = static_cast<float>(screen.x);
        defaultResolutionHeight = static_cast<float>(screen.y);
        instance = dw::Ref<ResolutionScaler>(this);
        // At the default scale of 0.75, a 1920 by 1080 screen gives 1440 by 810.
        dw::ScreenResolution::instance().setResolution(wholePixels(defaultResolutionWidth * resolutionScale),
                                                       wholePixels(defaultResolutionHeight * resolutionScale), true);
        world().display().targetFrameRate = kTargetFrameRate;
    }
    world().scenes().keepAcrossLoads(object());
}

// The factor applies to the noted size, not to the reduced one: 1 asks for the full start
// resolution.
void ResolutionScaler::SetResolutionCustom(int scale) {
    const float factor = static_cast<float>(scale);
    dw::ScreenResolution::instance().setResolution(wholePixels(defaultResolutionWidth * factor),
                                                   wholePixels(defaultResolutionHeight * factor), true);
}
