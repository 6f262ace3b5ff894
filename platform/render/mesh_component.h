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

private:
    MeshHandle m_mesh;
    Material m_material;
};

} // namespace dw
