/*
 * Moves a panel by two positions: startingPosition is where it stands now, anchoredPosition is its
 * target. onCreate sets both from the layout, onEnable shifts the first by the screen size and
 * arms the wait, and onUpdate closes the gap once flag is set. place() writes the position every
 * frame, even during the wait, so changes made to the rect elsewhere do not last.
 */
#include "frontend/ui/ui_slide_in.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"

namespace {

constexpr const char* kStartMoving = "StartMoving";
constexpr float kClosedHeightOfScreens = 1.25f;

// Gives the share of the gap closed per frame: 0.1 yields 0.01 * 2.8 = 0.028, 0 never moves and 1
// arrives at once.
float smoothStepShare(float smooth) {
    const float s = std::clamp(smooth, 0.0f, 1.0f);
    return s * s * (3.0f - 2.0f * s);
}

bool slidesSideways(SlideType type) { return type == SlideType::FromLeft || type == SlideType::FromRight; }

} // namespace

void UI_SlideIn::onCreate() {
    rectObject = dw::Ref<dw::LayoutRect>(object().getComponent<dw::LayoutRect>());
    if (const dw::LayoutRect* rect = rectObject.get()) {
        startingPosition = rect->anchoredPosition();
        anchoredPosition = startingPosition;
    }
}

void UI_SlideIn::onEnable() {
    const glm::vec2 screen = dw::Canvas::screenSize();
    // Added to wherever the panel stands, arrived or not.
    switch (slideType) {
        case SlideType::FromBottom: startingPosition.y -= screen.y; break;
        case SlideType::FromTop: startingPosition.y += screen.y; break;
        case SlideType::FromLeft: startingPosition.x -= 2.0f * screen.x; break;
        case SlideType::FromRight: startingPosition.x += screen.x; break;
    }
    place();
    // Holds the panel where it was put until the scheduled call sets the flag again.
    flag = false;
    // A showing that comes again before the wait is over starts its own wait.
    cancelCall(kStartMoving);
    scheduleCall(kStartMoving, delayTime, [this] { flag = true; });
}

void UI_SlideIn::onUpdate() {
    if (flag) {
        // The share is per frame, not per second: with 0.028, a gap of 1000 shrinks by 28, then by
        // about 27.2.
        const float share = smoothStepShare(smooth);
        if (slidesSideways(slideType)) {
            startingPosition.x += (anchoredPosition.x - startingPosition.x) * share;
        } else {
            startingPosition.y += (anchoredPosition.y - startingPosition.y) * share;
        }
    }
    place();
}

// Only the target changes; onUpdate does the moving. A screen 1080 high gives a target of 1350.
void UI_SlideIn::CloseWindow() { anchoredPosition.y = kClosedHeightOfScreens * dw::Canvas::screenSize().y; }

void UI_SlideIn::place() {
    if (dw::LayoutRect* rect = rectObject.get()) rect->setAnchoredPosition(startingPosition);
}
