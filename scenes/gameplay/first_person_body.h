#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace dw {
class MeshComponent;
namespace fps {
class CameraRig;
}
} // namespace dw

namespace scenes {

// Seen from the eye point the character's own model only blocks the view: its meshes are drawn
// in third person alone. The story still picks which model is shown.
class FirstPersonBody : public dw::Component {
public:
    dw::Ref<dw::fps::CameraRig> camera;
    std::vector<dw::Ref<dw::MeshComponent>> meshes;

protected:
    void onLateUpdate() override;
};

} // namespace scenes
