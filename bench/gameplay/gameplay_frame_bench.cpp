// One headless frame of the GamePlay scene at mission 6, as `driftwood --headless` runs it: the
// headless renderer and the store's frame-end commit included. Run it on one core:
//     taskset -c 2 build/release/bench/gameplay/gameplay_frame_bench
// Target: 0.08 ms a frame or less (12,000 frames a second) at 300 harvestables and 30 animals,
// with a cost that grows linearly or better with either number (the *_BigO lines).
// The physics step is also shown on its own (a 60 Hz frame holds a 50 Hz step five times in six).
#include <benchmark/benchmark.h>

#include "bench/gameplay/bench_game.h"
#include "platform/physics/physics_world.h"
#include "platform/render/headless_renderer.h"

namespace {

constexpr double kTargetMicroseconds = 80.0;

void runFrames(benchmark::State& state, const bench::GameSetup& setup) {
    bench::BenchGame game(setup);
    dw::HeadlessRenderer renderer;
    game.world().addRenderHook([&] { renderer.render(game.world()); });
    for (int i = 0; i < 10; ++i) game.world().step();
    for (auto _ : state) game.world().step();
    state.counters["harvestables"] = game.harvestables();
    state.counters["creatures"] = game.creatures();
    state.counters["objects"] = static_cast<double>(game.world().objectCount());
    state.counters["components"] = static_cast<double>(game.componentCount());
    state.counters["target_us"] = kTargetMicroseconds;
}

// The island's own harvestables and animals, topped up to 300 and 30 near the player.
void BM_GamePlayFrame(benchmark::State& state) { runFrames(state, {}); }
BENCHMARK(BM_GamePlayFrame)->Unit(benchmark::kMicrosecond);

void BM_GamePlayFrameByHarvestables(benchmark::State& state) {
    bench::GameSetup setup;
    setup.harvestables = static_cast<int>(state.range(0));
    runFrames(state, setup);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GamePlayFrameByHarvestables)
    ->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_GamePlayFrameByCreatures(benchmark::State& state) {
    bench::GameSetup setup;
    setup.creatures = static_cast<int>(state.range(0));
    runFrames(state, setup);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GamePlayFrameByCreatures)
    ->Arg(30)->Arg(60)->Arg(120)->Arg(240)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_GamePlayPhysicsStep(benchmark::State& state) {
    bench::BenchGame game({});
    dw::PhysicsWorld& physics = dw::PhysicsWorld::of(game.world());
    for (auto _ : state) physics.simulate(0.02f);
}
BENCHMARK(BM_GamePlayPhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
