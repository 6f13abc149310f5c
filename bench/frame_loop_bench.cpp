// Cost of the frame loop itself: 10,000 trivial behaviours with every-frame,
// after-frame and physics-step hooks.
#include <benchmark/benchmark.h>

#include "engine/scene.hpp"

namespace {

struct Trivial : eng::BehaviourOf<Trivial> {
    int frames = 0, afters = 0, steps = 0;
    void onFrame() override { ++frames; }
    void onAfterFrame() override { ++afters; }
    void onPhysicsStep() override { ++steps; }
};

void BM_FrameLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Scene scene;
    for (int i = 0; i < count; ++i) scene.create("b")->add<Trivial>();
    scene.frame(0.02);
    for (auto _ : state) scene.frame(0.02);   // one physics step per frame
    state.counters["ns_per_behaviour_frame"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_behaviour_frame"] = state.counters["ns_per_behaviour_frame"] * 1e9;
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
