/*
 * Draws one frame of the world as a camera sees it, in three passes: opaque meshes, then the sky,
 * then blended surfaces. The render queue supplies the batches, and m_draws puts the opaque ones,
 * or their clusters, in order of distance. The passes share one depth buffer: the opaque pass
 * fills it and the other two only test against it. The lit shader comes in four variants picked
 * per batch, while water and sky each have a program of their own.
 */
#include "desktop/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include "desktop/shaders.h"
#include "desktop/texture_store.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/lighting_component.h"

namespace desktop {
namespace {

// Callers make the shader current before this, and again set these values whenever they switch to
// another program.
void setLighting(GlShader& s, const dw::LightingSettings& l, const glm::vec3& eye) {
    s.set("u_sunDirection", l.sunDirection);
    s.set("u_sunColour", l.sunColour);
    s.set("u_ambient", l.ambientColour);
    s.set("u_fogColour", l.fogColour);
    s.set("u_fogRange", glm::vec2(l.fogStart, l.fogEnd));
    s.set("u_eye", eye);
}

// Names have to match exactly, capitals included; other meshes stand still.
bool sways(std::string_view meshName) { return meshName == "Tree" || meshName == "Palm" || meshName == "Bush"; }

// Stands in for the cluster list of a batch with several instances, which sends that batch down
// the whole-mesh path.
const std::vector<GlMeshCache::Cluster> kNoClusters;

} // namespace

WorldRenderer::WorldRenderer(TextureStore& textures)
    : m_textures(textures),
      m_lit{GlShader("world", shaders::kWorldVertex, shaders::kWorldFragment),
            GlShader("world textured", shaders::kWorldVertex, shaders::kWorldFragment, "#define TEXTURED\n"),
            GlShader("world faceted", shaders::kWorldVertex, shaders::kWorldFragment, "#define FACETED\n"),
            GlShader("world textured faceted", shaders::kWorldVertex, shaders::kWorldFragment, "#define TEXTURED\n#define FACETED\n")},
      m_water("water", shaders::kWaterVertex, shaders::kWaterFragment),
      m_sky("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
    // A core profile refuses to draw without a vertex array bound, even when no attributes are
    // read, as for the sky.
    glGenVertexArrays(1, &m_emptyVao);
}

// Bit 0 is textured and bit 1 faceted, so a textured, faceted surface takes entry 3. The
// constructor's list of m_lit has to keep this order.
GlShader& WorldRenderer::litShader(bool textured, bool faceted) { return m_lit[(textured ? 1 : 0) | (faceted ? 2 : 0)]; }

bool WorldRenderer::ok() const {
    for (const GlShader& s : m_lit) {
        if (!s.ok()) return false;
    }
    return m_water.ok() && m_sky.ok();
}

// Checks in the same order as ok() and gives the first failure; with none, the sky shader's text
// is returned.
const std::string& WorldRenderer::error() const {
    for (const GlShader& s : m_lit) {
        if (!s.ok()) return s.error();
    }
    if (!m_water.ok()) return m_water.error();
    return m_sky.error();
}

void WorldRenderer::render(const dw::World& world, const dw::CameraComponent& camera, glm::ivec2 size, float time,
                           dw::RenderStats& stats) {
    const dw::LightingSettings light = dw::LightingComponent::current(world);
    dw::RenderView view;
    view.view = camera.viewMatrix();
    // The height is raised to at least 1 so that a window without height does not divide by zero.
    view.projection = camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    view.eye = camera.eyePosition();
    const glm::mat4 viewProjection = view.projection * view.view;
    m_queue.build(world, view);
    // This figure is overwritten, whereas the draw, instance and triangle counts are added to what
    // stats already holds.
    stats.culledObjects = m_queue.culledObjects();

    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask, so with writes off the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every colour

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise by the right-hand rule, and the view is left-handed: seen
    // through it, outside faces come out clockwise.
    glFrontFace(GL_CW);
    // The lit program in use, so that batches sharing a variant set the camera, time and lighting
    // only once.
    GlShader* current = nullptr;
    auto prepareLit = [&](const dw::DrawBatch& batch) {
        const bool textured = !batch.material.texture.empty();
        GlShader& shader = litShader(textured, batch.material.shading == dw::Shading::Flat);
        if (&shader != current) {
            current = &shader;
            shader.use();
            shader.set("u_viewProjection", viewProjection);
            shader.set("u_time", time);
            setLighting(shader, light, view.eye);
        }
        if (textured) {
            // Bound for each batch, since two batches with the same variant may show different
            // pictures.
            m_textures.get(batch.material.texture).bind(0);
            shader.set("u_texture", 0);
        }
        shader.set("u_colour", batch.material.colour);
        shader.set("u_unlit", batch.material.kind == dw::SurfaceKind::Unlit ? 1 : 0);
        // A program keeps its uniforms between draws, so the zero has to be set as well, or a rock
        // drawn after a tree would sway.
        shader.set("u_sway", sways(batch.mesh->name()) ? 1.0f : 0.0f);
    };
    auto drawLit = [&](const dw::DrawBatch& batch) {
        prepareLit(batch);
        stats.drawCalls += m_meshes.drawInstanced(*batch.mesh, batch.transforms);
        stats.instances += batch.transforms.size();
        stats.triangles += batch.mesh->triangleCount() * batch.transforms.size();
    };

    // Nearest first, so hidden pixels fail the depth test before they are shaded. A large mesh
    // drawn once (the ground) goes by its clusters: those outside the view are skipped, the
    // others take their place by distance among the batches.
    m_queue.sortFrontToBack(view.eye);
    const dw::Frustum frustum(viewProjection);
    m_draws.clear();
    for (const dw::DrawBatch& batch : m_queue.opaque()) {
        const auto& clusters = batch.transforms.size() == 1 ? m_meshes.clusters(*batch.mesh) : kNoClusters;
        if (clusters.empty()) {
            // The fourth column of the first transform is its position, and it stands for the
            // whole batch. Distances stay squared, as only their order matters: an offset of (3,
            // 0, 4) gives 25.
            const glm::vec3 d = glm::vec3(batch.transforms.front()[3]) - view.eye;
            m_draws.push_back({&batch, nullptr, glm::dot(d, d)});
            continue;
        }
        const glm::mat4& model = batch.transforms.front();
        // The columns' lengths are the scales along each axis. Taking the largest keeps the sphere
        // around a stretched cluster: scales 1, 2 and 3 turn a radius of 2 into 6.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
        for (const GlMeshCache::Cluster& cluster : clusters) {
            const glm::vec3 centre(model * glm::vec4(cluster.centre, 1.0f));
            const float radius = cluster.radius * scale;
            if (!frustum.touchesSphere(centre, radius)) continue;
            // Measured to the near side of the sphere and zero when the eye is inside, then
            // squared to compare with whole batches. A centre 10 away with radius 4 gives a gap of
            // 6, stored as 36.
            const float gap = std::max(glm::distance(centre, view.eye) - radius, 0.0f);
            m_draws.push_back({&batch, &cluster, gap * gap});
        }
    }
    // Stable, so equal distances, such as several clusters around the eye at zero, keep the order
    // they were added in.
    std::stable_sort(m_draws.begin(), m_draws.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
    for (const Draw& draw : m_draws) {
        if (!draw.cluster) {
            drawLit(*draw.batch);
            continue;
        }
        prepareLit(*draw.batch);
        stats.drawCalls += m_meshes.drawCluster(*draw.batch->mesh, *draw.cluster, draw.batch->transforms.front());
        stats.triangles += static_cast<std::size_t>(draw.cluster->indexCount / 3);
    }
    // drawLit() counted the other batches. A mesh drawn by clusters counts once here, however many
    // of its clusters were in view.
    for (const dw::DrawBatch& batch : m_queue.opaque()) {
        if (!m_meshes.clusters(*batch.mesh).empty() && batch.transforms.size() == 1) ++stats.instances;
    }

    // Sky at the far plane after the opaque world, so only the pixels nothing covers are shaded
    // (on a software rasteriser that is half the frame saved).
    glDisable(GL_CULL_FACE);
    // The depth buffer was cleared to the farthest value, which the sky's own depth equals;
    // GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    m_sky.use();
    {
        // The transpose of a pure rotation is its inverse, so these columns are the eye's axes in
        // world space.
        const glm::mat3 eyeToWorld = glm::transpose(glm::mat3(view.view));
        // The field of view is vertical and in degrees. At 60, tanY is about 0.577, and a 16:9
        // picture makes tanX about 1.026.
        const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const float tanX = tanY * static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
        m_sky.set("u_rayBasis", glm::mat3(eyeToWorld[0] * tanX, eyeToWorld[1] * tanY, eyeToWorld[2]));
    }
    m_sky.set("u_top", light.skyTopColour);
    m_sky.set("u_horizon", light.skyHorizonColour);
    m_sky.set("u_sunDirection", light.sunDirection);
    m_sky.set("u_sunColour", light.sunColour);
    glBindVertexArray(m_emptyVao);
    // One triangle with no vertex data behind it; the vertex shader supplies the corners.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);

    // Water and see-through surfaces: blended, reading depth but not writing it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Taken in the queue's order, which shows in the result because these surfaces do not hide one
    // another by depth.
    for (const dw::DrawBatch& batch : m_queue.blended()) {
        if (batch.material.kind == dw::SurfaceKind::Water) {
            // Water is drawn from both sides, so its surface also shows from below.
            glDisable(GL_CULL_FACE);
            m_water.use();
            m_water.set("u_viewProjection", viewProjection);
            m_water.set("u_time", time);
            m_water.set("u_waveHeight", light.waterWaveHeight);
            m_water.set("u_colour", batch.material.colour * light.waterColour);
            m_water.set("u_skyColour", light.skyHorizonColour);
            setLighting(m_water, light, view.eye);
            stats.drawCalls += m_meshes.drawInstanced(*batch.mesh, batch.transforms);
            stats.instances += batch.transforms.size();
            stats.triangles += batch.mesh->triangleCount() * batch.transforms.size();
            glEnable(GL_CULL_FACE);
        } else {
            // The first blended batch needs this as well, because the sky's program has replaced
            // the last lit one.
            current = nullptr;  // the water took the program over
            drawLit(batch);
        }
    }
    // Depth writes go back on, and blending, culling and depth testing end up off, whatever was
    // drawn.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_DEPTH_TEST);
}

} // namespace desktop
