#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class AnimationFlags;
}

// A simple walker: the "Horizontal" axis turns it about its own up axis, the "Vertical" axis
// moves it along its own forward axis, and its animation walks while "Vertical" is not 0.
class PlayerMove3D : public dw::Component {
public:
    static constexpr float kTurnDegreesPerSecond = 150.0f;
    static constexpr float kWalkSpeed = 5.0f;  // world units per second

    dw::Ref<dw::AnimationFlags> anim;

protected:
    void onUpdate() override;
};
