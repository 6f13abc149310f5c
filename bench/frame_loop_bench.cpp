// The frame loop against its floor: N trivial behaviours with every-frame,
// after-frame and physics-step steps (one physics step per frame), next to a
// bare loop making the same three virtual calls over N objects allocated one
// by one (bench/bare_calls.hpp: the loop cannot see their type). `per_behaviour_frame` is seconds per behaviour per frame (shown
// with an SI prefix: 2n = 2 ns); the ratio of the two is the loop's overhead.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bare_calls.hpp"
#include "engine/scene.hpp"

namespace {

struct Trivial : eng::BehaviourOf<Trivial> {
    int frames = 0, afters = 0, steps = 0;
    void onFrame() override { ++frames; }
    void onAfterFrame() override { ++afters; }
    void onPhysicsStep() override { ++steps; }
};

void perBehaviour(benchmark::State& state, int count) {
    state.counters["per_behaviour_frame"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Scene scene;
    for (int i = 0; i < count; ++i) scene.create("b")->add<Trivial>();
    scene.frame(0.02);
    for (auto _ : state) scene.frame(0.02);
    perBehaviour(state, count);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FrameLoopBareVirtualCalls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<bench::BareBase>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(bench::makeBareCounter());
    for (auto _ : state) {
        for (auto& o : objects) o->physicsStep();
        for (auto& o : objects) o->frame();
        for (auto& o : objects) o->afterFrame();
        benchmark::ClobberMemory();
    }
    perBehaviour(state, count);
}
BENCHMARK(BM_FrameLoopBareVirtualCalls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
