#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"

// The short flight of a picture that shows what was just picked up, harvested or hunted: each
// time it is shown it rises from where it was placed and fades over seconds of game time, then
// hides itself until the next time.
class PickupFlight : public dw::Component {
public:
    float seconds = 1.0f;
    float rise = 80.0f;  // canvas units over the flight

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void place(float share);

    glm::vec2 m_start{0.0f};
    float m_elapsed = 0.0f;
};
