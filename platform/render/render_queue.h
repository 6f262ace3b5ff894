#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace dw {

class World;

// Everything visible this frame, grouped so that one batch is one instanced draw call: same mesh,
// equal material, many world transforms.
struct DrawBatch {
    MeshHandle mesh;
    Material material;
    std::vector<glm::mat4> transforms;
};

struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
};

class RenderQueue {
public:
    // Collects every active, enabled mesh component of the world, drops what lies outside the view
    // frustum, and groups the rest. Opaque batches come first; water and see-through materials are
    // kept apart because they are drawn after the opaque ones.
    void build(const World& world, const RenderView& view);

    const std::vector<DrawBatch>& opaque() const { return m_opaque; }
    const std::vector<DrawBatch>& blended() const { return m_blended; }
    std::size_t visibleObjects() const { return m_visible; }
    std::size_t culledObjects() const { return m_culled; }

private:
    std::vector<DrawBatch> m_opaque;
    std::vector<DrawBatch> m_blended;
    std::vector<DrawBatch> m_spare;  // emptied batches whose storage the next frame reuses
    std::size_t m_visible = 0;
    std::size_t m_culled = 0;
};

// True when a sphere (world centre, radius) touches the frustum of viewProjection.
bool sphereInFrustum(const glm::mat4& viewProjection, const glm::vec3& centre, float radius);

} // namespace dw
