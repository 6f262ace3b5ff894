// The game in a real 1280 × 720 window: the GamePlay scene at mission 6 with its HUD, and the main
// menu. Frames are timed as the game's own loop runs them (one world step with its render, then
// the swap), and reported as frames per second at the median frame and at the slowest 5 % (p5).
// Targets, on two cores of Mesa's software rasteriser:
//     LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 taskset -c 2,3 xvfb-run -a -s "-screen 0 1280x720x24" ./bench_render
// GamePlay 60 fps or more at the median (stretch 90); the first frame in a fresh window 300 ms or
// less, shader compiles included. Skipped without a display.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/gameplay/bench_game.h"
#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/screenshot.h"
#include "desktop/window.h"
#include "platform/render/screen_resolution.h"
#include "platform/ui/input_state.h"
#include "platform/ui/canvas.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kWindow{1280, 720};
constexpr double kTargetFps = 60.0;
constexpr double kStretchFps = 90.0;
constexpr double kFirstFrameTargetMs = 300.0;

bool displayOrSkip(benchmark::State& state) {
    static const bool display = desktop::displayAvailable();
    if (!display) state.SkipWithError("no display; run under xvfb-run");
    return display;
}

// One window for the frame-rate runs: reopening the display between runs is slow and can fail.
desktop::Window* sharedWindow(benchmark::State& state) {
    static desktop::Window window({kWindow.x, kWindow.y, false, false, false, "bench"});
    if (!window.ok()) {
        state.SkipWithError(window.error().c_str());
        return nullptr;
    }
    return &window;
}

void prepareScreen(glm::ivec2 size) {
    dw::ScreenResolution::instance().reset();
    dw::ScreenResolution::instance().setScreenSize(size);
    dw::Canvas::setScreenSize(glm::vec2(size));
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

// Fragment-shader runs of one frame per window pixel, where the driver counts them; -1 otherwise.
double fragmentsPerPixel(dw::World& world, desktop::Window& window) {
    if (!epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) return -1.0;
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, query);
    world.step();
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    window.swap();
    GLuint64 fragments = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &fragments);
    glDeleteQueries(1, &query);
    const glm::ivec2 size = window.drawableSize();
    return static_cast<double>(fragments) / static_cast<double>(std::max(1, size.x * size.y));
}

// Frame-rate runs last the given seconds, or exactly DRIFTWOOD_BENCH_FRAMES frames: on a shared
// machine, counting the processor's instructions over a fixed number of frames (perf stat)
// compares two builds far more steadily than the clock does.
void frameRateRun(benchmark::internal::Benchmark* b, double seconds) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    if (const char* frames = std::getenv("DRIFTWOOD_BENCH_FRAMES")) {
        b->Iterations(std::max(1, std::atoi(frames)));
    } else {
        b->MinTime(seconds);
    }
}
void fourSeconds(benchmark::internal::Benchmark* b) { frameRateRun(b, 4.0); }
void threeSeconds(benchmark::internal::Benchmark* b) { frameRateRun(b, 3.0); }

void measureWindow(benchmark::State& state, const bench::GameSetup& setup) {
    if (!displayOrSkip(state)) return;
    desktop::Window* window = sharedWindow(state);
    if (!window) return;
    prepareScreen(window->drawableSize());
    bench::BenchGame game(setup);
    dw::World& world = game.world();
    // Played with keyboard and mouse, as on a desktop: the touch controls keep out of sight.
    dw::InputState::of(world).setDevice(dw::InputDevice::KeyboardMouse);
    for (int i = 0; i < 2; ++i) world.step();
    // The argument is the render scale in percent: the world at that fraction of the window's
    // size, stretched; the interface stays at the window's own.
    world.display().renderScale = static_cast<float>(state.range(0)) / 100.0f;
    desktop::GlRenderer renderer(world.resources());
    if (!renderer.ok()) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    renderer.setWindowSize(window->drawableSize());
    world.addRenderHook([&] { renderer.render(world); });
    for (int i = 0; i < 5; ++i) {  // uploads and the driver's first shader variants
        world.step();
        window->swap();
    }
    glFinish();
    std::vector<double> frameMs;
    double rendererCpuMs = 0.0;
    double rendererWallMs = 0.0;
    auto last = Clock::now();
    for (auto _ : state) {
        world.step();
        window->swap();
        const auto now = Clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        rendererCpuMs += renderer.lastStats().cpuMilliseconds;
        rendererWallMs += renderer.lastStats().wallMilliseconds;
    }
    glFinish();
    const double frames = static_cast<double>(std::max<std::size_t>(frameMs.size(), 1));
    const double medianMs = percentile(frameMs, 0.5);
    const double slowMs = percentile(frameMs, 0.95);
    state.counters["fps_median"] = medianMs > 0.0 ? 1000.0 / medianMs : 0.0;
    state.counters["fps_p5"] = slowMs > 0.0 ? 1000.0 / slowMs : 0.0;
    state.counters["target_fps"] = kTargetFps;
    state.counters["stretch_fps"] = kStretchFps;
    const dw::RenderStats stats = renderer.lastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    // The renderer's processor time on the main thread (with a software rasteriser this includes
    // the driver's vertex work done there), and the wall time of its call.
    state.counters["renderer_cpu_ms"] = rendererCpuMs / frames;
    state.counters["renderer_wall_ms"] = rendererWallMs / frames;
    state.counters["frags_per_px"] = fragmentsPerPixel(world, *window);
    // DRIFTWOOD_BENCH_SHOTS=folder keeps a picture of each run's last frame, to see what was measured.
    if (const char* folder = std::getenv("DRIFTWOOD_BENCH_SHOTS")) {
        world.step();
        desktop::writeScreenshot(std::string(folder) + "/" + setup.scene + "-" + std::to_string(state.range(0)) + ".png",
                                 window->drawableSize());
        window->swap();
    }
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// From opening a window to the first picture of the start-up scene in it: the context, every
// shader's compile and link, the font atlas, the first frame and the driver's first variants.
// The scene itself is built before the window opens, as the game does.
void BM_TimeToFirstFrame(benchmark::State& state) {
    if (!displayOrSkip(state)) return;
    double totalMs = 0.0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepareScreen(kWindow);
        bench::GameSetup setup;
        setup.scene = "StartUp";
        setup.settleFrames = 0;
        auto game = std::make_unique<bench::BenchGame>(setup);
        state.ResumeTiming();
        const auto started = Clock::now();
        {
            desktop::Window window({kWindow.x, kWindow.y, false, false, false, "first frame"});
            if (!window.ok()) {
                state.SkipWithError(window.error().c_str());
                return;
            }
            desktop::GlRenderer renderer(game->world().resources());
            renderer.setWindowSize(window.drawableSize());
            const auto hook = game->world().addRenderHook([&] { renderer.render(game->world()); });
            game->world().step();
            window.swap();
            glFinish();
            totalMs += std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            ++runs;
            game->world().removeHook(hook);
            state.PauseTiming();
        }
        game.reset();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = runs ? totalMs / runs : 0.0;
    state.counters["target_ms"] = kFirstFrameTargetMs;
}
BENCHMARK(BM_TimeToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GamePlayWindow(benchmark::State& state) { measureWindow(state, {}); }
BENCHMARK(BM_GamePlayWindow)->Arg(100)->Arg(75)->Arg(50)->Apply(fourSeconds);

void BM_MainMenuWindow(benchmark::State& state) {
    bench::GameSetup setup;
    setup.scene = "MainMenu";
    measureWindow(state, setup);
}
BENCHMARK(BM_MainMenuWindow)->Arg(100)->Apply(threeSeconds);


} // namespace
