#pragma once

#include "platform/engine/component.h"

// Fades its picture in from clear each time its object is shown: the fade to black at the end of
// the opening trip. The picture's colour gives the hue; its alpha rises from 0 to targetAlpha
// over seconds of game time.
class ScreenFade : public dw::Component {
public:
    float seconds = 1.5f;
    float targetAlpha = 1.0f;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void apply();

    float m_elapsed = 0.0f;
};
