/*
 * Creates the culling object under the given parent and hands its component back to the caller.
 */
#include "world/scripted/scripted_placement.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "world/scripted/object_on_off_system.h"

namespace world::scripted {

ObjectOnOFFSystem& placeAnimalCulling(dw::World& world, dw::CameraComponent* camera, dw::SceneObject* parent) {
    // The scope also covers the camera assignment, so _MainCamera is set before construction ends.
    dw::World::ConstructionScope scope(world);
    auto& culling = world.createObject("AnimalCulling", parent).addComponent<ObjectOnOFFSystem>();
    culling._MainCamera = camera;
    return culling;
}

} // namespace world::scripted
