#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace dw {

class SceneObject;
class World;

// True when the object itself would catch a pointer at this screen point: it is shown, has an
// enabled graphic that catches hits and a rectangle containing the point, and no hit-test group
// above it stops hits.
bool catchesHitAt(const SceneObject& object, glm::vec2 screenPoint);

// Every object catching a hit at the point, topmost first: canvases by descending sort order,
// inside a canvas the reverse of drawing order (later siblings and deeper children are on top).
std::vector<SceneObject*> hitTestAll(const World& world, glm::vec2 screenPoint);
// The topmost of them, or nullptr.
SceneObject* hitTest(const World& world, glm::vec2 screenPoint);

// The canvases that root an interface tree (no Canvas above them), in drawing order.
std::vector<SceneObject*> rootCanvases(const World& world);

} // namespace dw
