// What recording costs in the busy shop: one world checksum (taken every two
// seconds of play), and one recorded frame's input change as the recorder
// writes it (every frame).
#include <benchmark/benchmark.h>

#include "bench/busy_shop.hpp"
#include "engine/replay/input_codec.hpp"
#include "engine/replay/world_checksum.hpp"

namespace {

void BM_WorldChecksumBusyShop(benchmark::State& state) {
    bench::BusyShop shop(1);
    size_t objects = 0;
    shop.session().scene().forEachObject([&](eng::SceneObject&) { ++objects; });
    for (auto _ : state) benchmark::DoNotOptimize(eng::worldChecksum(shop.session().scene()));
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_WorldChecksumBusyShop)->Unit(benchmark::kMicrosecond);

void BM_RecordedInputChange(benchmark::State& state) {
    eng::InputFrame before, now;
    now.held[static_cast<size_t>(eng::Key::W)] = true;
    now.mouseDelta = {1.5f, -0.5f};
    size_t bytes = 0;
    for (auto _ : state) {
        eng::ByteWriter w;
        eng::writeInputChange(w, before, now);
        bytes = w.bytes().size();
        benchmark::DoNotOptimize(w);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordedInputChange)->Unit(benchmark::kNanosecond);

} // namespace
