// The sandbox at 1280 × 720 in a real window: frames per second including the swap, draw calls,
// and the GL renderer's own CPU time per frame. Skipped without a display.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/sandbox_scene.h"
#include "desktop/window.h"
#include "platform/engine/world.h"
#include "platform/render/screen_resolution.h"

namespace {

void BM_SandboxFrame(benchmark::State& state) {
    static const bool display = desktop::displayAvailable();
    if (!display) {
        state.SkipWithError("no display; run under xvfb-run");
        return;
    }
    // One window for every run: reopening the display between runs is slow and can fail.
    static desktop::Window window({1280, 720, false, false, false, "bench"});
    if (!window.ok()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    dw::World world(1);
    desktop::buildSandboxScene(world);
    desktop::GlRenderer renderer(world.resources());
    // The argument is the render scale in percent: 100 renders at the window's size, 75 at the
    // game's start-up default (the world at 960 × 540, stretched; the interface stays sharp).
    dw::ScreenResolution::instance().reset();
    dw::ScreenResolution::instance().setScreenSize(window.drawableSize());
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    dw::ScreenResolution::instance().setResolution(static_cast<int>(1280 * scale), static_cast<int>(720 * scale), false);
    renderer.setWindowSize(window.drawableSize());
    world.addRenderHook([&] { renderer.render(world); });
    world.step();  // first frame uploads meshes and textures
    glFinish();
    double rendererMs = 0.0;
    double rendererWallMs = 0.0;
    int frames = 0;
    for (auto _ : state) {
        world.step();
        window.swap();
        glFinish();  // count the software rasteriser's work inside the frame
        rendererMs += renderer.lastStats().cpuMilliseconds;
        rendererWallMs += renderer.lastStats().wallMilliseconds;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer.lastStats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.lastStats().triangles);
    // The renderer's own processor time on the main thread (with a software rasteriser this
    // includes the driver's vertex work done there), and the wall time of its call.
    state.counters["renderer_cpu_ms"] = frames ? rendererMs / frames : 0.0;
    state.counters["renderer_wall_ms"] = frames ? rendererWallMs / frames : 0.0;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_SandboxFrame)->Arg(100)->Arg(75)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);

} // namespace
