// The preference store's costs: a changed value set every frame (what the
// money does), and loading and writing a store file at its size limit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/prefs.hpp"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("lapakria-bench-prefs-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

/// Thirty keys as the game keeps them, one of them changing every call.
void BM_PrefsSetEveryFrame(benchmark::State& state) {
    Folder folder;
    auto store = eng::PreferenceStore::openInFolder(folder.path);
    for (int k = 0; k < 30; ++k) store->setFloat("key" + std::to_string(k), 1);
    float money = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->setFloat("duit", money += 1));
}
BENCHMARK(BM_PrefsSetEveryFrame);

/// A store file of nearly the limit, in many entries: loaded, then written.
void BM_PrefsLoadAndWriteAtTheLimit(benchmark::State& state) {
    Folder folder;
    const fs::path file = folder.path / "prefs.json";
    {
        eng::PreferenceStore store(file);
        const std::string text(1000, 'x');
        for (int k = 0; store.setString("entry" + std::to_string(k), text); ++k) {}
        store.flush();
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
    for (auto _ : state) {
        eng::PreferenceStore store(file);
        store.setFloat("duit", 1);
        benchmark::DoNotOptimize(store.flush());
    }
}
BENCHMARK(BM_PrefsLoadAndWriteAtTheLimit)->Unit(benchmark::kMillisecond);

} // namespace
