#include "platform/render/render_queue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/world.h"
#include "platform/render/mesh_component.h"

namespace dw {

bool sphereInFrustum(const glm::mat4& m, const glm::vec3& c, float radius) {
    // Planes from the rows of the matrix (left, right, bottom, top, near, far).
    for (int i = 0; i < 3; ++i) {
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec4 plane(m[0][3] + sign * m[0][i], m[1][3] + sign * m[1][i], m[2][3] + sign * m[2][i],
                                  m[3][3] + sign * m[3][i]);
            const float len = glm::length(glm::vec3(plane));
            if (len <= 0.0f) continue;
            if ((glm::dot(glm::vec3(plane), c) + plane.w) / len < -radius) return false;
        }
    }
    return true;
}

void RenderQueue::build(const World& world, const RenderView& view) {
    m_opaque.clear();
    m_blended.clear();
    m_visible = 0;
    m_culled = 0;
    const glm::mat4 viewProjection = view.projection * view.view;
    for (MeshComponent* mc : world.findComponents<MeshComponent>()) {
        if (!mc->enabled() || !mc->mesh() || mc->mesh()->indices().empty()) continue;
        const glm::mat4 model = mc->object().localToWorld();
        const Bounds& b = mc->mesh()->bounds();
        const glm::vec3 centre(model * glm::vec4(b.centre(), 1.0f));
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        if (!sphereInFrustum(viewProjection, centre, b.radius() * scale)) {
            ++m_culled;
            continue;
        }
        ++m_visible;
        const MeshHandle& mesh = mc->farMesh() && glm::distance(glm::vec3(model[3]), view.eye) > mc->farDistance() ? mc->farMesh() : mc->mesh();
        const Material& material = mc->material();
        const bool blended = material.kind == SurfaceKind::Water || material.colour.a < 1.0f;
        std::vector<DrawBatch>& list = blended ? m_blended : m_opaque;
        auto it = std::find_if(list.begin(), list.end(), [&](const DrawBatch& batch) {
            return batch.mesh == mesh && batch.material == material;
        });
        if (it == list.end()) {
            list.push_back({mesh, material, {}});
            it = list.end() - 1;
        }
        it->transforms.push_back(model);
    }
}

} // namespace dw
