#pragma once

#include "platform/engine/component.h"

// Spins its object about its own backward axis by a fixed step each frame, so the speed follows
// the frame rate (300 degrees a second at 60 frames a second).
class RotateScript : public dw::Component {
public:
    static constexpr float kDegreesPerFrame = 5.0f;

protected:
    void onUpdate() override;
};
