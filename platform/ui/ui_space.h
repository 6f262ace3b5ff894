#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>

#include "platform/ui/ui_types.h"

namespace dw {

class SceneObject;

// Scale-then-offset map from one interface space to another. Interface elements never rotate,
// so this is all a chain of transforms amounts to.
struct UiTransform {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};

    glm::vec2 apply(glm::vec2 p) const { return p * scale + offset; }
    // The inverse map; an axis with zero scale maps every point to the offset's origin.
    glm::vec2 unapply(glm::vec2 p) const;
    UiTransform then(const UiTransform& inner) const { return {scale * inner.scale, apply(inner.offset)}; }
    UiRect applyTo(const UiRect& r) const;
};

// From an object's local space (origin at its pivot) to its canvas's space (origin at the
// canvas's lower-left corner). Objects outside any canvas map through their transforms alone.
UiTransform localToCanvasTransform(const SceneObject& object);

// True for the object carrying the outermost Canvas of its tree.
bool isCanvasRoot(const SceneObject& object);

// What a walk down a canvas tree knows at one object, each value computed once per object.
struct UiWalkState {
    UiTransform toCanvas;          // the object's local space to canvas space
    std::optional<UiRect> rect;    // its own rectangle in its local space, when it has one
    std::optional<UiRect> frame;   // the rectangle its children are placed against, in its local space
    bool hitsAllowed = true;       // hit-test groups, this object's included
    bool interactable = true;
    float alpha = 1.0f;
};

// Visits a canvas root and its shown descendants in drawing order (parents before children,
// siblings in order), skipping objects waiting for destruction. visit returns false to skip an
// object's children.
void walkCanvas(const SceneObject& canvasRoot, const std::function<bool(const SceneObject&, const UiWalkState&)>& visit);

} // namespace dw
