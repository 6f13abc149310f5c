// Decoration pieces: what one bought piece costs to make (a copy of the
// template with all fifteen looks, as the sellers and the world store make
// them), and a frame of a town corner holding many of them at rest.
#include <benchmark/benchmark.h>

#include "engine/scene.hpp"
#include "game/decor/Foto.hpp"
#include "game/town/goods_templates.hpp"

namespace {

size_t treeSize(const eng::SceneObject& o) {
    size_t n = 1;
    for (auto& c : o.children()) n += treeSize(*c);
    return n;
}

void BM_DecorationCopy(benchmark::State& state) {
    eng::Scene scene;
    eng::SceneObject* decor = game::makeDecorTemplate(scene);
    int n = 0;
    size_t objects = 0;
    for (auto _ : state) {
        eng::SceneObject* copy = scene.instantiate(*decor, {static_cast<float>(n % 50), 0, static_cast<float>(n / 50)},
                                                   eng::Quat(1, 0, 0, 0));
        copy->get<game::Foto>()->name = std::to_string(n % game::Foto::kLooks);
        ++n;
        state.PauseTiming();
        if (objects == 0) objects = treeSize(*copy);
        if (n % 500 == 0) {   // keep the scene from growing without bound
            for (auto* f : scene.findAll<game::Foto>()) scene.destroy(f->object());
            scene.frame(0.02);
        }
        state.ResumeTiming();
    }
    state.counters["objects_per_piece"] = static_cast<double>(objects);
}
BENCHMARK(BM_DecorationCopy);

void BM_FrameWithDecorations(benchmark::State& state) {
    eng::Scene scene;
    eng::SceneObject* decor = game::makeDecorTemplate(scene);
    for (int i = 0; i < state.range(0); ++i)
        scene.instantiate(*decor, {static_cast<float>(i % 20), 0.2f, static_cast<float>(i / 20)}, eng::Quat(1, 0, 0, 0))
            ->get<game::Foto>()
            ->name = std::to_string(i % game::Foto::kLooks);
    for (int i = 0; i < 10; ++i) scene.frame(0.02);
    for (auto _ : state) scene.frame(0.02);
}
BENCHMARK(BM_FrameWithDecorations)->Arg(100)->Arg(400);

} // namespace
