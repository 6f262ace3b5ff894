#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "desktop/gl_mesh_cache.h"
#include "desktop/gl_shader.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"

namespace dw {
class World;
class CameraComponent;
}

namespace desktop {

class TextureStore;

// Sky, instanced opaque batches, then water and see-through batches, into whatever framebuffer is
// bound, through the given camera.
class WorldRenderer {
public:
    explicit WorldRenderer(TextureStore& textures);
    bool ok() const;
    const std::string& error() const;

    void render(const dw::World& world, const dw::CameraComponent& camera, glm::ivec2 size, float time, dw::RenderStats& stats);
    const dw::RenderQueue& queue() const { return m_queue; }
    GlMeshCache& meshes() { return m_meshes; }
    void endFrame() { m_meshes.endFrame(); }

private:
    // Lit surfaces by (textured, faceted): index bit 0 textured, bit 1 faceted.
    GlShader& litShader(bool textured, bool faceted);

    TextureStore& m_textures;
    GlShader m_lit[4];
    GlShader m_water;
    GlShader m_sky;
    GLuint m_emptyVao = 0;
    GlMeshCache m_meshes;
    dw::RenderQueue m_queue;
    // One opaque draw of the frame: a whole batch, or one cluster of a large mesh drawn once.
    struct Draw {
        const dw::DrawBatch* batch;
        const GlMeshCache::Cluster* cluster;
        float distance;  // squared, from the eye
    };
    std::vector<Draw> m_draws;
};

} // namespace desktop
