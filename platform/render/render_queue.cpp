#include "platform/render/render_queue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/world.h"
#include "platform/render/mesh_component.h"

namespace dw {

namespace {

// The six planes of a view frustum (left, right, bottom, top, near, far), taken from the rows of
// the view-projection matrix, each with its length for the distance test.
class FrustumPlanes {
public:
    explicit FrustumPlanes(const glm::mat4& m) {
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            for (float sign : {1.0f, -1.0f}) {
                m_planes[n] = glm::vec4(m[0][3] + sign * m[0][i], m[1][3] + sign * m[1][i], m[2][3] + sign * m[2][i],
                                        m[3][3] + sign * m[3][i]);
                m_lengths[n] = glm::length(glm::vec3(m_planes[n]));
                ++n;
            }
        }
    }
    bool touchesSphere(const glm::vec3& c, float radius) const {
        for (int n = 0; n < 6; ++n) {
            if (m_lengths[n] <= 0.0f) continue;
            if ((glm::dot(glm::vec3(m_planes[n]), c) + m_planes[n].w) / m_lengths[n] < -radius) return false;
        }
        return true;
    }

private:
    glm::vec4 m_planes[6];
    float m_lengths[6];
};

} // namespace

bool sphereInFrustum(const glm::mat4& m, const glm::vec3& c, float radius) { return FrustumPlanes(m).touchesSphere(c, radius); }

void RenderQueue::build(const World& world, const RenderView& view) {
    // Batches of the last frame give their transform storage to this frame's.
    for (auto* list : {&m_opaque, &m_blended}) {
        for (DrawBatch& batch : *list) {
            batch.transforms.clear();
            m_spare.push_back(std::move(batch));
        }
        list->clear();
    }
    m_visible = 0;
    m_culled = 0;
    const FrustumPlanes frustum(view.projection * view.view);
    DrawBatch* last = nullptr;  // neighbours in the tree mostly share a batch
    world.forEachComponent<MeshComponent>([&](const MeshComponent& mc) {
        if (!mc.enabled() || !mc.mesh() || mc.mesh()->indices().empty()) return;
        const glm::mat4 model = mc.object().localToWorld();
        const Bounds& b = mc.mesh()->bounds();
        const glm::vec3 centre(model * glm::vec4(b.centre(), 1.0f));
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        if (!frustum.touchesSphere(centre, b.radius() * scale)) {
            ++m_culled;
            return;
        }
        ++m_visible;
        const MeshHandle& mesh = mc.farMesh() && glm::distance(glm::vec3(model[3]), view.eye) > mc.farDistance() ? mc.farMesh() : mc.mesh();
        const Material& material = mc.material();
        if (!last || last->mesh != mesh || !(last->material == material)) {
            const bool blended = material.kind == SurfaceKind::Water || material.colour.a < 1.0f;
            std::vector<DrawBatch>& list = blended ? m_blended : m_opaque;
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
            last = &*it;
        }
        last->transforms.push_back(model);
    });
}

} // namespace dw
