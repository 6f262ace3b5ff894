#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/collider.h"

namespace dw {

// A box of the given full size, centred on center().
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return m_size; }
    void setSize(const glm::vec3& size);

private:
    std::unique_ptr<physics_detail::BuiltShape> buildShape(const glm::vec3& scale) const override;
    glm::vec3 m_size{1.0f};
};

// A sphere; the largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void setRadius(float radius);

private:
    std::unique_ptr<physics_detail::BuiltShape> buildShape(const glm::vec3& scale) const override;
    float m_radius = 0.5f;
};

// A capsule along one local axis. height is the full length, caps included (at least 2 radius).
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius() const { return m_radius; }
    void setRadius(float radius);
    float height() const { return m_height; }
    void setHeight(float height);
    Axis direction() const { return m_direction; }
    void setDirection(Axis axis);

protected:
    std::unique_ptr<physics_detail::BuiltShape> buildShape(const glm::vec3& scale) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Axis m_direction = Axis::Y;
};

} // namespace dw
