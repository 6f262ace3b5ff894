#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class LayoutRect;
}

// The screen edge a panel comes in from.
enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

// A panel that slides in from a screen edge every time it is shown: it jumps off-screen, waits
// delayTime seconds of game time, then eases towards its resting place along one axis only
// (x for the sideways types, y for the others), covering a smooth-step share of what is left
// each frame, so it approaches without a fixed end.
class UI_SlideIn : public dw::Component {
public:
    SlideType slideType = SlideType::FromBottom;
    dw::Ref<dw::LayoutRect> rectObject;
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 startingPosition{0.0f};
    float smooth = 0.1f;
    float delayTime = 0.0f;
    bool flag = false;

    // Raises the target above the screen for good, so a vertically sliding panel eases out of
    // sight (and slides towards that height when shown again). Sideways panels keep their place.
    void CloseWindow();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void place();
};
