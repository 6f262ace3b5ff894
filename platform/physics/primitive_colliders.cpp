/*
 * Turns box, sphere and capsule settings into Bullet collision shapes sized by the scale passed
 * in. The setters store their value as given and call shapeChanged(); the geometry is checked
 * later, when buildShape() runs. A shape without volume is logged and comes back as nullptr, so
 * whoever calls buildShape() must handle null. Negative scales count by their absolute value.
 */
#include "platform/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/built_shape.h"
#include "platform/physics/bullet_convert.h"

namespace dw {

using physics_detail::BuiltShape;

namespace {

float largest(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

} // namespace

void BoxCollider::setSize(const glm::vec3& size) {
    m_size = size;
    shapeChanged();
}

std::unique_ptr<BuiltShape> BoxCollider::buildShape(const glm::vec3& scale) const {
    // btBoxShape takes half extents: size (2, 1, 1) at scale (1, -2, 1) gives (1, 1, 0.5). A zero
    // on one axis of either size or scale rejects the box.
    const glm::vec3 half = glm::abs(m_size * scale) * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f || half.z <= 0.0f) {
        log::error("BoxCollider on '{}': size ({}, {}, {}) has no volume; it takes no part in physics",
                   object().name(), m_size.x, m_size.y, m_size.z);
        return nullptr;
    }
    auto built = std::make_unique<BuiltShape>();
    built->shape = std::make_unique<btBoxShape>(physics_detail::toBt(half));
    return built;
}

void SphereCollider::setRadius(float radius) {
    m_radius = radius;
    shapeChanged();
}

std::unique_ptr<BuiltShape> SphereCollider::buildShape(const glm::vec3& scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float r = m_radius * largest(scale);
    if (r <= 0.0f) {
        log::error("SphereCollider on '{}': radius {} is not positive; it takes no part in physics",
                   object().name(), m_radius);
        return nullptr;
    }
    auto built = std::make_unique<BuiltShape>();
    built->shape = std::make_unique<btSphereShape>(r);
    return built;
}

void CapsuleCollider::setRadius(float radius) {
    m_radius = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    m_height = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis axis) {
    m_direction = axis;
    shapeChanged();
}

std::unique_ptr<BuiltShape> CapsuleCollider::buildShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    float along = s.y;
    // The cross-section must stay round, so the larger of the two cross scales sets the radius.
    float across = std::max(s.x, s.z);
    if (m_direction == Axis::X) {
        along = s.x;
        across = std::max(s.y, s.z);
    } else if (m_direction == Axis::Z) {
        along = s.z;
        across = std::max(s.x, s.y);
    }
    const float r = m_radius * across;
    // Bullet's capsule height leaves out the caps. Radius 0.5 and height 2 at scale 1 leave 2 - 1
    // = 1; at cross scale 3 the result 2 - 3 is clamped to 0, which leaves a sphere of radius 1.5.
    const float cylinder = std::max(0.0f, m_height * along - 2.0f * r);
    if (r <= 0.0f) {
        log::error("CapsuleCollider on '{}': radius {} is not positive; it takes no part in physics",
                   object().name(), m_radius);
        return nullptr;
    }
    auto built = std::make_unique<BuiltShape>();
    switch (m_direction) {
    case Axis::X: built->shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case Axis::Y: built->shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    case Axis::Z: built->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
    }
    return built;
}

} // namespace dw
