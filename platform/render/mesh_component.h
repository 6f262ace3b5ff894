#pragma once

#include "platform/engine/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace dw {

// Makes its scene object visible: the renderer draws the mesh with the object's world transform
// while the object is active in the hierarchy and this component is enabled. Switching the
// component off hides the object without touching its children.
class MeshComponent : public Component {
public:
    MeshComponent() = default;
    MeshComponent(MeshHandle mesh, Material material) : m_mesh(std::move(mesh)), m_material(std::move(material)) {}

    const MeshHandle& mesh() const { return m_mesh; }
    void setMesh(MeshHandle mesh) { m_mesh = std::move(mesh); }
    const Material& material() const { return m_material; }
    Material& material() { return m_material; }
    void setMaterial(Material material) { m_material = std::move(material); }

    // A simpler mesh drawn instead while the object is further than farDistance metres from the
    // eye; none by default.
    const MeshHandle& farMesh() const { return m_farMesh; }
    float farDistance() const { return m_farDistance; }
    void setFarMesh(MeshHandle mesh, float farDistance) {
        m_farMesh = std::move(mesh);
        m_farDistance = farDistance;
    }

private:
    MeshHandle m_mesh;
    Material m_material;
    MeshHandle m_farMesh;
    float m_farDistance = 0.0f;
};

} // namespace dw
