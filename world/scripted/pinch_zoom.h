#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class CameraComponent;
}

// Two-finger zoom of a camera: fingers moving apart zoom in, together zoom out. Any other number
// of fingers leaves the camera alone.
class PinchZoom : public dw::Component {
public:
    static constexpr float kMinFieldOfView = 40.0f;
    static constexpr float kMaxFieldOfView = 60.0f;
    static constexpr float kMinOrthographicSize = 0.1f;

    float perspectiveZoomSpeed = 0.2f;  // degrees of field of view per pixel of pinch
    float orthoZoomSpeed = 0.5f;        // orthographic size per pixel of pinch
    dw::Ref<dw::CameraComponent> _camera;

protected:
    void onUpdate() override;
};
