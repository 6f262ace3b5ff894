/*
 * Draws one frame: the world through the main camera and its effects, then canvases, GUI layers
 * and added layers through one painter. Window size and pointer must be set beforehand, since
 * render() only reads them. Counts and timings gather in m_stats, which is reset at the start of
 * each frame and read afterwards through lastStats().
 */
#include "desktop/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "desktop/canvas_renderer.h"
#include "desktop/font_finder.h"
#include "desktop/ui_painter.h"
#include "platform/ui/canvas.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/screen_resolution.h"

namespace desktop {

// Members are built in header order, so the texture store and both faces exist before the parts
// that are handed them.
GlRenderer::GlRenderer(dw::Resources& resources)
    : m_textures(resources), m_atlas(findFontFile(kUiFontFamily, false)), m_boldAtlas(findFontFile(kUiFontFamily, true)),
      m_sprites(resources, m_atlas, &m_boldAtlas), m_world(m_textures), m_post(m_textures) {}

// The bold face is left out, because render() passes a null pointer for it when it failed to load.
bool GlRenderer::ok() const { return m_atlas.ok() && m_world.ok() && m_post.ok() && m_ui.ok(); }

std::string GlRenderer::error() const {
    if (!m_atlas.ok()) return m_atlas.error();
    if (!m_world.ok()) return m_world.error();
    if (!m_post.ok()) return m_post.error();
    return m_ui.error();
}

glm::ivec2 GlRenderer::renderSize() const { return dw::ScreenResolution::instance().renderSize(); }

// Ids count up from 1 and are not handed out again after a removal, so a stale id removes nothing.
int GlRenderer::addInterfaceLayer(InterfaceLayer layer) {
    m_layers.emplace_back(m_nextLayer, std::move(layer));
    return m_nextLayer++;
}

void GlRenderer::removeInterfaceLayer(int id) {
    std::erase_if(m_layers, [id](const auto& l) { return l.first == id; });
}

namespace {

// Counts only time this thread spent running, so the gap to the wall time in the stats is time
// spent waiting.
double threadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

} // namespace

void GlRenderer::render(dw::World& world) {
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = threadCpuMilliseconds();
    m_stats = {};
    dw::ScreenResolution::instance().setScreenSize(m_window);
    dw::Canvas::setScreenSize(glm::vec2(m_window));
    const float scale = std::clamp(world.display().renderScale, 0.1f, 4.0f);
    // The conversion to integers truncates: 1281 × 721 at scale 0.5 gives 640 × 360. The lower
    // bound of 1 keeps a tiny size from reaching zero.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(renderSize()) * scale), glm::ivec2(1));
    dw::CameraComponent* camera = dw::CameraComponent::main(world);
    if (camera) {
        m_post.beginScene(size, m_window);
        m_world.render(world, *camera, size, static_cast<float>(world.time().time), m_stats);
        m_stats.drawCalls += m_post.finish(camera->postEffects(), m_window);
    } else {
        // Without a camera nothing else covers the window, so it is cleared here before the
        // interface is drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, m_window.x, m_window.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (m_atlas.ok()) {
        m_ui.begin(m_window, m_sprites);
        UiPainter painter(m_ui, m_sprites, m_textures, &m_atlas, m_boldAtlas.ok() ? &m_boldAtlas : nullptr, m_window, m_pointer);
        drawCanvases(world, painter);
        drawGuiLayers(world, painter);
        // A layer must not add or remove layers while it runs, as that would invalidate this
        // loop's iterators.
        for (auto& [id, layer] : m_layers) layer(painter);
        m_stats.drawCalls += m_ui.end();
    }
    m_world.endFrame();
    m_stats.wallMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    m_stats.cpuMilliseconds = threadCpuMilliseconds() - cpuStarted;
}

} // namespace desktop
