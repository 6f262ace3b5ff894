#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
}

namespace dw::fps {

class Walker;

// Places the view camera for the player it sits on, after everything has moved (late update).
// First person: the camera sits at eye height and looks where the player looks. Third person: it
// sits zoomDistance behind the eye point along the view, looking at it. The camera is the scene
// object named cameraName; the rig only writes its transform. The tilt comes from the Walker on
// the same object when there is one.
class CameraRig : public Component {
public:
    std::string cameraName = "Main Camera";
    float eyeHeight = 1.6f;
    float minimumZoom = 0.5f;
    float maximumZoom = 10.0f;

    bool thirdPerson() const { return m_thirdPerson; }
    void setThirdPerson(bool on) { m_thirdPerson = on; }
    float zoomDistance() const { return m_zoom; }
    // Kept within minimumZoom..maximumZoom.
    void setZoomDistance(float distance);

    // Where the camera was put last, for tests and the minimap; nullptr when none is found.
    SceneObject* camera();

protected:
    void onLateUpdate() override;

private:
    bool m_thirdPerson = false;
    float m_zoom = 3.0f;
    Ref<SceneObject> m_camera;
};

} // namespace dw::fps
