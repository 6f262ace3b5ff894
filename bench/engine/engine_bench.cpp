// Frame cost over many objects, and delayed calls at scale.
#include <benchmark/benchmark.h>

#include "platform/engine/world.h"

namespace {

struct Spinner : dw::Component {
    float angle = 0.0f;
    void onUpdate() override { angle += world().time().deltaTime; }
};

struct Host : dw::Component {};

// One frame over 10,000 objects, each with one updating component. Target: 1 ms or less.
void BM_FrameOver10kObjects(benchmark::State& state) {
    dw::World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.createObject("Object " + std::to_string(i)).addComponent<Spinner>();
    world.step();
    for (auto _ : state) world.step();
    state.counters["objects"] = count;
}
BENCHMARK(BM_FrameOver10kObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scheduling one call into a queue already holding n pending calls: grows as O(log n).
void BM_ScheduleWithPending(benchmark::State& state) {
    dw::World world;
    auto& host = world.createObject("Host").addComponent<Host>();
    const auto pending = state.range(0);
    for (int64_t i = 0; i < pending; ++i) host.scheduleCall("Pending" + std::to_string(i % 64), 1000.0f + i, [] {});
    int64_t i = 0;
    for (auto _ : state) {
        host.scheduleCall("Probe", 500.0f + static_cast<float>(i++ % 100), [] {});
        state.PauseTiming();
        host.cancelCall("Probe");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScheduleWithPending)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kNanosecond);

// A frame whose due check finds nothing due among n pending calls: O(1) peek at the earliest.
void BM_DueCheckWithPending(benchmark::State& state) {
    dw::World world;
    auto& host = world.createObject("Host").addComponent<Host>();
    for (int64_t i = 0; i < state.range(0); ++i) host.scheduleCall("Pending", 1.0e6f + i, [] {});
    for (auto _ : state) world.step();
}
BENCHMARK(BM_DueCheckWithPending)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

// 10,000 calls falling due over 100 frames: per call, pop and run cost O(log n).
void BM_RunDueCalls(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        dw::World world;
        auto& host = world.createObject("Host").addComponent<Host>();
        int ran = 0;
        for (int i = 0; i < 10000; ++i) host.scheduleCall("Due", static_cast<float>(i % 100) / 60.0f, [&ran] { ++ran; });
        state.ResumeTiming();
        for (int f = 0; f < 101; ++f) world.step();
        benchmark::DoNotOptimize(ran);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RunDueCalls)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
