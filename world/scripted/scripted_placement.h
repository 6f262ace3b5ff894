#pragma once

namespace dw {
class CameraComponent;
class SceneObject;
class World;
} // namespace dw
class ObjectOnOFFSystem;

namespace world::scripted {

// An "AnimalCulling" object that shows the animals near camera and hides the far ones, from
// the frame it starts; the animals must be in the scene by then. Without a camera it measures
// from the scene's main camera.
ObjectOnOFFSystem& placeAnimalCulling(dw::World& world, dw::CameraComponent* camera, dw::SceneObject* parent = nullptr);

} // namespace world::scripted
