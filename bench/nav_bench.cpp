// Navigation cost: baking a town-sized mesh with 40 obstacles, one
// navigation step with 30 and 240 walkers crossing the town, and one with
// 30 and 240 walkers packed at a door.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/nav/navigation_world.hpp"
#include "engine/scene.hpp"

namespace {

constexpr float kGround = 5.2f;

/// The town's ground (x -500..-260, z -620..-350) with 40 walls and shelves.
void buildTown(eng::Scene& scene) {
    eng::SceneObject* ground = scene.create("ground");
    ground->setLocalPosition({-380, kGround - 0.5f, -485});
    ground->add<eng::NavWalkable>()->size = {240, 1, 270};
    for (int i = 0; i < 40; ++i) {
        eng::SceneObject* o = scene.create("obstacle");
        o->setLocalPosition({-480 + static_cast<float>(i % 8) * 28, kGround + 1.5f,
                            -600 + static_cast<float>(i / 8) * 50});
        o->setEulerAngles({0, static_cast<float>(i * 23 % 90), 0});
        o->add<eng::NavObstacle>()->size = {12, 3, 1.5f};
    }
}

// Argument: bake threads (1, or 0 for the machine's cores).
void BM_NavBakeTown(benchmark::State& state) {
    eng::Scene scene;
    buildTown(scene);
    scene.navigation().settings.bakeThreads = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(scene.navigation().bake());
}
BENCHMARK(BM_NavBakeTown)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: walkers. One iteration is one navigation step (the crowd plans
// a few steps at once; the steps between carry the walkers on).
void BM_NavCrowdStep(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    eng::Scene scene;
    buildTown(scene);
    scene.navigation().bake();
    // Walkers spread over the town in a grid, each crossing it towards the
    // far side, so that they meet in the middle.
    const int k = static_cast<int>(std::ceil(std::sqrt(walkers / 30.0)));
    const int cols = 6 * k, rows = 5 * k;
    std::vector<eng::NavAgent*> agents;
    for (int i = 0; i < walkers; ++i) {
        eng::SceneObject* o = scene.create("walker");
        const float fx = static_cast<float>(i % cols) / static_cast<float>(cols - 1);
        const float fz = static_cast<float>(i / cols) / static_cast<float>(rows - 1);
        o->setLocalPosition({-490 + fx * 220, kGround, -610 + fz * 250});
        agents.push_back(o->add<eng::NavAgent>());
        agents.back()->setDestination({-270 - fx * 220, kGround, -360 - fz * 250});
    }
    for (int i = 0; i < 50; ++i) scene.navigation().update(0.02f);   // paths found, walking
    for (auto _ : state) scene.navigation().update(0.02f);
    state.counters["per_walker"] = benchmark::Counter(
        static_cast<double>(walkers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NavCrowdStep)->Arg(30)->Arg(240)->Unit(benchmark::kMicrosecond);

// Argument: walkers. They stand packed in a block before a door in a long
// wall, all sent through it to spots beyond, so each has dozens of others
// within its neighbour range and many steer round each other at once: the
// cost that grows faster than the walkers.
void BM_NavCrowdJam(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    eng::Scene scene;
    eng::SceneObject* ground = scene.create("ground");
    ground->setLocalPosition({0, kGround - 0.5f, 0});
    ground->add<eng::NavWalkable>()->size = {80, 1, 60};
    for (float side : {-1.0f, 1.0f}) {
        eng::SceneObject* wall = scene.create("wall");
        wall->setLocalPosition({0, kGround + 1.5f, side * 15.6f});
        wall->add<eng::NavObstacle>()->size = {1, 3, 28.8f};
    }
    scene.navigation().bake();
    const int cols = 12;
    for (int i = 0; i < walkers; ++i) {
        eng::SceneObject* o = scene.create("walker");
        const auto col = static_cast<float>(i % cols), row = static_cast<float>(i / cols);
        const float rows = std::ceil(static_cast<float>(walkers) / cols);
        o->setLocalPosition({-3 - col * 0.95f, kGround, (row - rows / 2) * 0.95f});
        o->add<eng::NavAgent>()->setDestination({6 + col * 1.6f, kGround, -20 + row * 1.6f});
    }
    for (int i = 0; i < 150; ++i) scene.navigation().update(0.02f);   // walking, the jam forming at the door
    for (auto _ : state) scene.navigation().update(0.02f);
    state.counters["per_walker"] = benchmark::Counter(
        static_cast<double>(walkers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// A fixed run of steps (6 s), over which the jam still stands.
BENCHMARK(BM_NavCrowdJam)->Arg(30)->Arg(240)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
