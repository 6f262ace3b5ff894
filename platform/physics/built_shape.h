#pragma once

// A Bullet shape with the data it points into. Physics sources only.

#include <btBulletCollisionCommon.h>

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace dw::physics_detail {

struct BuiltShape {
    // Declared before the shape so that they outlive it.
    std::vector<float> heights;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // Where the shape's own origin sits relative to the collider's centre (scaled, object axes):
    // a height field's origin is the middle of its bounds, not its corner.
    glm::vec3 offset{0.0f};
};

} // namespace dw::physics_detail
