#pragma once

namespace dw {

class SceneObject;
class World;

// The root object that holds a world's pointer and input state, made (with both components) on
// first use and kept across scene loads.
inline constexpr const char* kUiServicesName = "UI Input";
SceneObject& uiServices(World& world);

} // namespace dw
