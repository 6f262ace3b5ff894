/*
 * Turns the mesh components of a world into batches for one frame. build tests each object's
 * bounding sphere against the frustum, picks its mesh and files its transform under a batch of the
 * same mesh and material. sortFrontToBack then reorders the opaque result, so it belongs after
 * build, which starts the lists again. Old batches pass through m_spare to save allocations.
 */
#include "platform/render/render_queue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/world.h"
#include "platform/render/mesh_component.h"

namespace dw {

Frustum::Frustum(const glm::mat4& m) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        for (float sign : {1.0f, -1.0f}) {
            // glm stores columns first, so m[0][3] to m[3][3] is the fourth row. Adding or
            // subtracting row i gives the planes of -w <= x <= w, and likewise for y and z, with
            // the inside on the positive side.
            m_planes[n] = glm::vec4(m[0][3] + sign * m[0][i], m[1][3] + sign * m[1][i], m[2][3] + sign * m[2][i],
                                    m[3][3] + sign * m[3][i]);
            m_lengths[n] = glm::length(glm::vec3(m_planes[n]));
            ++n;
        }
    }
}

bool Frustum::touchesSphere(const glm::vec3& c, float radius) const {
    for (int n = 0; n < 6; ++n) {
        // A plane without a direction, such as the far plane of an infinite projection, bounds
        // nothing.
        if (m_lengths[n] <= 0.0f) continue;
        // The planes are not normalised, so the division gives a true distance. A centre 1.5
        // outside with radius 2 gives -1.5, which is not below -2, and the sphere is kept.
        if ((glm::dot(glm::vec3(m_planes[n]), c) + m_planes[n].w) / m_lengths[n] < -radius) return false;
    }
    return true;
}

bool sphereInFrustum(const glm::mat4& m, const glm::vec3& c, float radius) { return Frustum(m).touchesSphere(c, radius); }

void RenderQueue::sortFrontToBack(const glm::vec3& eye) {
    std::vector<std::pair<float, std::size_t>> order;
    std::vector<glm::mat4> sorted;
    std::vector<float> nearest(m_opaque.size(), 0.0f);
    for (std::size_t b = 0; b < m_opaque.size(); ++b) {
        std::vector<glm::mat4>& transforms = m_opaque[b].transforms;
        order.clear();
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            const glm::vec3 d = glm::vec3(transforms[i][3]) - eye;
            // Squared distances sort the same way and save the square root.
            order.emplace_back(glm::dot(d, d), i);
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        sorted.clear();
        for (const auto& [distance, i] : order) sorted.push_back(transforms[i]);
        // The swap also hands the old storage to sorted for the next batch.
        transforms.swap(sorted);
        // A batch ranks by its nearest instance: one with squared distances 9 and 400 goes ahead
        // of one with 16.
        nearest[b] = order.empty() ? 0.0f : order.front().first;
    }
    // Indices are sorted instead of the batches, because nearest is looked up by the old position;
    // each batch is then moved once.
    std::vector<std::size_t> batches(m_opaque.size());
    for (std::size_t b = 0; b < batches.size(); ++b) batches[b] = b;
    std::stable_sort(batches.begin(), batches.end(), [&](std::size_t a, std::size_t b) { return nearest[a] < nearest[b]; });
    std::vector<DrawBatch> reordered;
    reordered.reserve(m_opaque.size());
    for (std::size_t b : batches) reordered.push_back(std::move(m_opaque[b]));
    m_opaque.swap(reordered);
}

void RenderQueue::build(const World& world, const RenderView& view) {
    // Batches of the last frame give their transform storage to this frame's.
    for (auto* list : {&m_opaque, &m_blended}) {
        for (DrawBatch& batch : *list) {
            // Clearing keeps the capacity, which is what makes the batch worth saving. A spare
            // batch still holds its old mesh handle until it is reused.
            batch.transforms.clear();
            m_spare.push_back(std::move(batch));
        }
        list->clear();
    }
    m_visible = 0;
    m_culled = 0;
    const Frustum frustum(view.projection * view.view);
    DrawBatch* last = nullptr;  // neighbours in the tree mostly share a batch
    world.forEachComponent<MeshComponent>([&](const MeshComponent& mc) {
        // Objects skipped here count neither as visible nor as culled.
        if (!mc.enabled() || !mc.mesh() || mc.mesh()->indices().empty()) return;
        const glm::mat4 model = mc.object().localToWorld();
        const Bounds& b = mc.mesh()->bounds();
        const glm::vec3 centre(model * glm::vec4(b.centre(), 1.0f));
        // The longest axis scales the radius, so the sphere still covers an unevenly scaled mesh:
        // a scale of (1, 3, 1) triples it.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        if (!frustum.touchesSphere(centre, b.radius() * scale)) {
            ++m_culled;
            return;
        }
        ++m_visible;
        // Measured to the object's origin; at exactly farDistance the main mesh stays. The sphere
        // test has used the main mesh's bounds, so a far mesh should fit within them.
        const MeshHandle& mesh = mc.farMesh() && glm::distance(glm::vec3(model[3]), view.eye) > mc.farDistance() ? mc.farMesh() : mc.mesh();
        const Material& material = mc.material();
        if (!last || last->mesh != mesh || !(last->material == material)) {
            const bool blended = material.kind == SurfaceKind::Water || material.colour.a < 1.0f;
            std::vector<DrawBatch>& list = blended ? m_blended : m_opaque;
            // Meshes match by handle, materials by value, so two equal meshes under separate
            // handles make two batches.
            auto it = std::find_if(list.begin(), list.end(), [&](const DrawBatch& batch) {
                return batch.mesh == mesh && batch.material == material;
            });
            if (it == list.end()) {
                if (m_spare.empty()) {
                    list.push_back({mesh, material, {}});
                } else {
                    list.push_back(std::move(m_spare.back()));
                    m_spare.pop_back();
                    list.back().mesh = mesh;
                    list.back().material = material;
                }
                it = list.end() - 1;
            }
            // Adding a batch may move the whole list, so the pointer is taken afresh afterwards.
            // The lists do not grow again before it is next replaced.
            last = &*it;
        }
        last->transforms.push_back(model);
    });
}

} // namespace dw
