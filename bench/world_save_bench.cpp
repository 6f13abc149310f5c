// The world store with 10,000 placed things: a save (7 count files and
// 10,000 record files, one crash-safe set) and a load (reading and decoding
// every file; with spawning, every thing copied from the town's product
// template as at a start).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/scene.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/world_store.hpp"

namespace {

namespace fs = std::filesystem;
constexpr int kThings = 10000;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("lapakria-bench-" + std::to_string(::getpid()));
    Folder() { fs::remove_all(path); fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

std::unique_ptr<eng::Scene> openScene(const fs::path& folder) {
    eng::SceneOptions o;
    o.dataDir = folder;
    o.quietLog = true;
    return std::make_unique<eng::Scene>(o);
}

/// A world of kThings products in a grid over the folder (saved once when asked).
std::unique_ptr<eng::Scene> placedWorld(const fs::path& folder, bool save) {
    auto scene = openScene(folder);
    game::SaveSystem* store = game::addSaveSystem(*scene);
    for (int i = 0; i < kThings; ++i)
        store->spawn(game::SavedKind::Produk, {static_cast<float>(i % 100) * 0.3f, 6, static_cast<float>(i / 100) * 0.3f},
                     {0, static_cast<float>(i % 360), 0}, std::to_string(i % 26));
    if (save) store->SavePC();
    return scene;
}

// Argument 0: the first save of the world into an empty folder (every file
// new); 1: a save after every thing moved (every file staged and moved over
// the old one); 2: a save after 100 of the things moved (only those written).
void BM_WorldSave(benchmark::State& state) {
    Folder folder;
    auto scene = placedWorld(folder.path, true);
    auto* store = scene->findFirst<game::SaveSystem>();
    const int64_t mode = state.range(0);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (mode == 0) {
            for (auto& e : fs::directory_iterator(folder.path)) fs::remove(e.path());
            store->LoadFish();   // an empty folder: the store learns it holds nothing
        } else {
            auto& products = game::SaveSystem::Ssave2();
            const int moved = mode == 1 ? kThings : 100;
            for (int i = 0; i < moved; ++i) {
                eng::SceneObject* o = products[static_cast<size_t>((round * moved + i) % kThings)]->object();
                o->setPosition(o->position() + eng::Vec3(0, 0.01f, 0));
            }
            ++round;
        }
        state.ResumeTiming();
        store->SavePC();
    }
    state.counters["files"] = static_cast<double>(store->lastSaveFiles());
    state.counters["written"] = static_cast<double>(store->lastSaveWritten());
}
BENCHMARK(BM_WorldSave)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: spawn every thing from its template; 0: read and decode only.
void BM_WorldLoad(benchmark::State& state) {
    Folder folder;
    placedWorld(folder.path, true).reset();
    const bool spawn = state.range(0) != 0;
    size_t loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = openScene(folder.path);
        auto* host = scene->create("SaveSystem");
        state.ResumeTiming();
        game::SaveSystem* store = spawn ? game::addSaveSystem(*scene) : host->addWired<game::SaveSystem>([](auto&) {});
        loaded = store->liveCount(game::SavedKind::Produk);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["things"] = static_cast<double>(spawn ? loaded : kThings);
}
BENCHMARK(BM_WorldLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
