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
    // Seconds per behaviour per frame (shown with an SI prefix: 2n = 2 ns).
    state.counters["per_behaviour_frame"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
