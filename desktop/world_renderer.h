#pragma once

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

// Sky, instanced opaque batches, then water and see-through batches, into whatever framebuffer is
// bound, through the given camera.
class WorldRenderer {
public:
    WorldRenderer();
    bool ok() const;
    const std::string& error() const;

    void render(const dw::World& world, const dw::CameraComponent& camera, glm::ivec2 size, float time, dw::RenderStats& stats);
    const dw::RenderQueue& queue() const { return m_queue; }
    void endFrame() { m_meshes.endFrame(); }

private:
    GlShader m_lit;
    GlShader m_water;
    GlShader m_sky;
    GLuint m_emptyVao = 0;
    GlMeshCache m_meshes;
    dw::RenderQueue m_queue;
};

} // namespace desktop
