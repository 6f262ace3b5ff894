#pragma once

#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"

namespace dw {

// Renders nothing but does all the scene-side work of a frame: picks the main camera, builds the
// render queue, runs the camera's full-screen effects and the immediate-mode interface layers (so
// their per-frame rules hold headless too) and counts the draw calls a GPU renderer would make.
class HeadlessRenderer : public Renderer {
public:
    void render(World& world) override;
    const RenderStats& lastStats() const override { return m_stats; }
    glm::ivec2 renderSize() const override;
    const RenderQueue& queue() const { return m_queue; }

private:
    RenderQueue m_queue;
    RenderStats m_stats;
};

} // namespace dw
