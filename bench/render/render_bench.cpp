// The scene-side cost of a frame without a GPU: picking the camera, walking the scene, culling and
// grouping into instanced batches. This is the part of the renderer's CPU time that grows with
// the number of objects.
#include <benchmark/benchmark.h>

#include <sched.h>

#include <string>
#include <thread>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"

namespace {

void BM_HeadlessRendererFrame(benchmark::State& state) {
    dw::World world;
    const int objects = static_cast<int>(state.range(0));
    const char* kinds[] = {"Tree", "Palm", "Rock", "Bush", "Deer"};
    for (int i = 0; i < objects; ++i) {
        dw::SceneObject& o = world.createObject("Thing");
        o.setPosition({static_cast<float>(i % 40) * 5.0f - 100.0f, 0.0f, static_cast<float>(i / 40) * 5.0f});
        o.addComponent<dw::MeshComponent>(world::models::shared(kinds[i % 5]), dw::Material{});
    }
    dw::SceneObject& eye = world.createObject("Camera");
    eye.setPosition({0, 30, -60});
    eye.setRotation(glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0)));
    eye.addComponent<dw::CameraComponent>();
    dw::HeadlessRenderer renderer;
    for (auto _ : state) {
        renderer.render(world);
        benchmark::DoNotOptimize(renderer.lastStats().instances);
    }
    state.counters["objects"] = objects;
    state.counters["draw_calls"] = renderer.lastStats().drawCalls;
    state.counters["visible"] = static_cast<double>(renderer.lastStats().instances);
}
BENCHMARK(BM_HeadlessRendererFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The cores this process may run on (taskset narrows them), not the machine's.
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : static_cast<int>(std::thread::hardware_concurrency());
    benchmark::AddCustomContext("cores", std::to_string(cores));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
