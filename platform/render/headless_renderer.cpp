/*
 * Walks a frame from camera to interface and turns it into numbers. The camera's matrices drive
 * the queue build, the batches are tallied into m_stats, and the effects add to the same tally
 * through a counting pass. Interface layers run even without a camera, and their commands are
 * dropped with the canvas. The timing is written last, so it spans these steps.
 */
#include "platform/render/headless_renderer.h"

#include <chrono>

#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/gui_layer.h"
#include "platform/render/post_process_effect.h"
#include "platform/render/screen_resolution.h"

namespace dw {
namespace {

class CountingPass : public PostPass {
public:
    // Keeps a reference, so the stats must outlive the pass.
    explicit CountingPass(RenderStats& stats) : m_stats(stats) {}
    void draw(const ShaderMaterial&) override { ++m_stats.drawCalls; }

private:
    RenderStats& m_stats;
};

} // namespace

glm::ivec2 HeadlessRenderer::renderSize() const { return ScreenResolution::instance().renderSize(); }

void HeadlessRenderer::render(World& world) {
    const auto started = std::chrono::steady_clock::now();
    // Cleared first, so a frame without a camera reports zero draws, not the previous frame's.
    m_stats = {};
    CameraComponent* camera = CameraComponent::main(world);
    if (camera) {
        const glm::ivec2 size = renderSize();
        RenderView view;
        view.view = camera->viewMatrix();
        view.projection = camera->projectionMatrix(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
        view.eye = camera->eyePosition();
        m_queue.build(world, view);
        ++m_stats.drawCalls;  // the sky
        for (const auto* list : {&m_queue.opaque(), &m_queue.blended()}) {
            for (const DrawBatch& batch : *list) {
                ++m_stats.drawCalls;
                m_stats.instances += batch.transforms.size();
                // A 12-triangle mesh with 3 transforms adds one draw call, 3 instances and 36
                // triangles.
                m_stats.triangles += batch.mesh->triangleCount() * batch.transforms.size();
            }
        }
        m_stats.culledObjects = m_queue.culledObjects();
        CountingPass pass(m_stats);
        for (PostProcessEffect* effect : camera->postEffects()) effect->renderImage(pass);
    }
    // Immediate-mode interface runs headless too, so what it computes per draw stays the same.
    GuiCanvas gui(renderSize());
    GuiLayer::drawAll(world, gui);
    // One thread and no driver to wait for: the time taken is the processor time used.
    m_stats.wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    m_stats.cpuMilliseconds = m_stats.wallMilliseconds;
}

} // namespace dw
