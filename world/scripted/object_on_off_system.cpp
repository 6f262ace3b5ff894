#include "world/scripted/object_on_off_system.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/render/camera_component.h"

#include <glm/geometric.hpp>

void ObjectOnOFFSystem::onStart() {
    Objs.clear();
    for (dw::fps::Creature* creature : world().findComponents<dw::fps::Creature>()) Objs.emplace_back(creature);
    cull();
}

void ObjectOnOFFSystem::onUpdate() {
    if (world().time().frameCount % kCheckEveryFrames == 0) cull();
}

void ObjectOnOFFSystem::cull() {
    const dw::CameraComponent* camera = _MainCamera.get();
    if (!camera) camera = dw::CameraComponent::main(world());
    if (!camera) return;  // nothing to measure from: everything stays as it is
    const glm::vec3 eye = camera->object().position();
    for (const dw::Ref<dw::fps::Creature>& entry : Objs) {
        dw::fps::Creature* creature = entry.get();
        // A dead animal's body is hidden for good until its herd brings it back; showing it
        // again here would raise the dead.
        if (!creature || creature->isDead()) continue;
        distances = glm::distance(creature->object().position(), eye);
        creature->object().setActive(distances <= kShowDistance);
    }
}
