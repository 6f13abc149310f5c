// The whole game at full speed. The figure that matters is `realtime_x`,
// simulated seconds per wall-clock second; run in a Release build, for
// example lapakria_bench --benchmark_filter='BusyShop|Autoplay600'.
//
// - BM_AutoplayBusyShop: the autoplay's session with 240 products resting on
//   the shop's shelf boards and 30 walkers in the streets and the shop.
// - BM_BusyShopScaling/N: the same with N times the products and walkers
//   (N = 1, 2, 4, 8); `per_second_ms` should at most double with each doubling.
// - BM_Autoplay600s: the plain autoplay run of `--headless --autoplay
//   --seconds 600 --seed 7`, one iteration being the whole run.
// - BM_AutoplayTwoHours: the same run for two simulated hours (the long
//   play, where the town's population used to grow without end), with the
//   multiple of its first and of its last ten minutes; with the walker cap
//   the two stay close.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/busy_shop.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/scene.hpp"

namespace {

using Clock = std::chrono::steady_clock;

/// One iteration is one simulated second of the busy shop at `scale`.
void runBusyShop(benchmark::State& state, int scale) {
    bench::BusyShop shop(scale);
    size_t fewestForSale = shop.forSale();
    Clock::duration wall{};
    for (auto _ : state) {
        const auto start = Clock::now();
        shop.runSecond();
        wall += Clock::now() - start;
        fewestForSale = std::min(fewestForSale, shop.forSale());
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["realtime_x"] = bench::realtimeMultiple(seconds, wall);
    state.counters["per_second_ms"] = std::chrono::duration<double, std::milli>(wall).count() / seconds;
    state.counters["placed"] = shop.placed();
    state.counters["fewest_for_sale"] = static_cast<double>(fewestForSale);
    state.counters["walkers"] = shop.walkers();
    state.counters["awake_bodies"] = shop.awakeBodies();
}

void BM_AutoplayBusyShop(benchmark::State& state) { runBusyShop(state, 1); }
BENCHMARK(BM_AutoplayBusyShop)->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_BusyShopScaling(benchmark::State& state) { runBusyShop(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_BusyShopScaling)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(30)->Unit(benchmark::kMillisecond);

/// The session of `--headless --autoplay --seed 7` over a scratch folder.
game::SessionOptions autoplayRun(const bench::ScratchFolder& data) {
    game::SessionOptions options;
    options.seed = 7;
    options.dataDir = data.path;
    options.quietLog = true;
    options.autoplay = true;
    return options;
}

void BM_Autoplay600s(benchmark::State& state) {
    constexpr double kSeconds = 600;
    double multiple = 0;
    for (auto _ : state) {
        bench::ScratchFolder data;
        const auto start = Clock::now();
        game::Session session(autoplayRun(data));
        const long frames = std::lround(kSeconds / session.frameSeconds());
        for (long i = 0; i < frames; ++i) session.step();
        session.quit();
        multiple = bench::realtimeMultiple(kSeconds, Clock::now() - start);
    }
    state.counters["realtime_x"] = multiple;
}
BENCHMARK(BM_Autoplay600s)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AutoplayTwoHours(benchmark::State& state) {
    constexpr double kSeconds = 2 * 3600, kStretch = 600;
    double whole = 0, first = 0, last = 0;
    size_t walkers = 0;
    for (auto _ : state) {
        bench::ScratchFolder data;
        const auto start = Clock::now();
        game::Session session(autoplayRun(data));
        const long stretch = std::lround(kStretch / session.frameSeconds());
        const long stretches = std::lround(kSeconds / kStretch);
        for (long k = 0; k < stretches; ++k) {
            const auto from = Clock::now();
            for (long i = 0; i < stretch; ++i) session.step();
            const double multiple = bench::realtimeMultiple(kStretch, Clock::now() - from);
            if (k == 0) first = multiple;
            last = multiple;
        }
        walkers = 0;
        session.scene().forEachObject([&](eng::SceneObject& o) { walkers += o.get<eng::NavAgent>() ? 1 : 0; });
        session.quit();
        whole = bench::realtimeMultiple(kSeconds, Clock::now() - start);
    }
    state.counters["realtime_x"] = whole;
    state.counters["first_600s_x"] = first;
    state.counters["last_600s_x"] = last;
    state.counters["walkers"] = static_cast<double>(walkers);
}
BENCHMARK(BM_AutoplayTwoHours)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
