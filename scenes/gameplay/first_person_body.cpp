/*
 * Late in each frame, switches the listed meshes on in third person and off otherwise; a missing
 * camera rig counts as first person.
 */
#include "scenes/gameplay/first_person_body.h"

#include "platform/kits/fps/camera_rig.h"
#include "platform/render/mesh_component.h"

namespace scenes {

void FirstPersonBody::onLateUpdate() {
    const dw::fps::CameraRig* rig = camera.get();
    const bool drawn = rig && rig->thirdPerson();
    for (const dw::Ref<dw::MeshComponent>& entry : meshes) {
        if (dw::MeshComponent* mesh = entry.get(); mesh && mesh->enabled() != drawn) mesh->setEnabled(drawn);
    }
}

} // namespace scenes
