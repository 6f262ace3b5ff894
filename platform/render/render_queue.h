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

    // Opaque batches nearest first, and each one's instances nearest first, so that a renderer
    // drawing in this order shades as few hidden pixels as it can (the blended ones are left in
    // their order). Distances are from the eye to each instance's origin.
    void sortFrontToBack(const glm::vec3& eye);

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

// The six planes of a view frustum, taken once from a view-projection matrix.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // True when the sphere (world centre, radius) touches the frustum. Conservative: a sphere
    // that only touches it near a corner may be kept, one that reaches inside never dropped.
    bool touchesSphere(const glm::vec3& centre, float radius) const;

private:
    glm::vec4 m_planes[6];  // left, right, bottom, top, near, far
    float m_lengths[6];
};

// True when a sphere (world centre, radius) touches the frustum of viewProjection.
bool sphereInFrustum(const glm::mat4& viewProjection, const glm::vec3& centre, float radius);

} // namespace dw
