/*
 * Compares the distance between two touches with that of the previous frame and applies the change
 * to whichever zoom value the camera's projection uses.
 */
#include "world/scripted/pinch_zoom.h"

#include "platform/render/camera_component.h"
#include "platform/ui/touch_input.h"

#include <glm/geometric.hpp>

#include <algorithm>

void PinchZoom::onUpdate() {
    const auto& touches = dw::TouchInput::of(world()).touches();
    dw::CameraComponent* camera = _camera.get();
    if (touches.size() != 2 || !camera) return;
    const dw::Touch& zero = touches[0];
    const dw::Touch& one = touches[1];
    // Subtracting each delta recovers the earlier positions. Closing from 200 to 150 pixels gives
    // 50, which widens the field of view by 10 degrees before clamping.
    const float before = glm::distance(zero.position - zero.deltaPosition, one.position - one.deltaPosition);
    const float now = glm::distance(zero.position, one.position);
    const float pinched = before - now;  // pixels; positive while the fingers close
    if (camera->orthographic) {
        camera->orthographicSize = std::max(camera->orthographicSize + pinched * orthoZoomSpeed, kMinOrthographicSize);
    } else {
        camera->fieldOfView =
            std::clamp(camera->fieldOfView + pinched * perspectiveZoomSpeed, kMinFieldOfView, kMaxFieldOfView);
    }
}
