// The busy shop at full speed: the autoplay's session with at least 200
// products resting on the shop's shelf boards and at least 30 walkers in the
// streets and the shop, run at the game's frame rate. The figure that
// matters is `realtime_x`, simulated seconds per wall-clock second; run it in
// a Release build (lapakria_bench --benchmark_filter=AutoplayBusyShop).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/session.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/Produk.hpp"
#include "game/store/aiJalanJalan.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/walker_templates.hpp"

namespace {

constexpr int kProducts = 240;
constexpr int kWalkers = 30;
constexpr float kSpotGap = 0.3f;        ///< between two products along a board
constexpr double kWarmUpSeconds = 5;    ///< products land and fall asleep

/// A data folder of its own for one run, removed afterwards.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() /
               ("lapakria_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

bool insideShop(const eng::Vec3& p) {
    namespace L = game::layout;
    return p.x > L::kShopMinX && p.x < L::kShopMaxX && p.z > L::kShopMinZ && p.z < L::kShopMaxZ;
}

/// Copies of the product template standing in rows along the shop's boards,
/// just above them, so that they land on the boards and go on sale.
int stockShelves(eng::Scene& scene, int wanted) {
    static const char* const ids[] = {"3", "5", "10", "11", "16", "19", "14", "13"};
    eng::SceneObject* product = game::makeProductTemplate(scene);
    auto* produk = product->get<game::Produk>();
    int placed = 0;
    for (eng::SceneObject* board : scene.findWithTag(game::tags::rakProduk)) {
        auto* box = board->get<eng::BoxCollider>();
        if (!box || !insideShop(board->position())) continue;
        const eng::Vec3 size = box->size * board->lossyScale();
        const bool alongZ = size.z >= size.x;
        const float length = alongZ ? size.z : size.x;
        const eng::Vec3 axis = board->rotation() * (alongZ ? eng::Vec3(0, 0, 1) : eng::Vec3(1, 0, 0));
        const eng::Vec3 side = board->rotation() * (alongZ ? eng::Vec3(1, 0, 0) : eng::Vec3(0, 0, 1));
        const eng::Vec3 top = board->transformPoint(box->center + eng::Vec3(0, box->size.y / 2 + 0.005f, 0));
        const int count = static_cast<int>(length / kSpotGap) - 1;
        for (float across : {-0.15f, 0.15f})
            for (int i = 0; i < count && placed < wanted; ++i) {
                produk->name = ids[placed % std::size(ids)];
                const eng::Vec3 at = top + axis * (-length / 2 + kSpotGap * static_cast<float>(i + 1)) + side * across;
                scene.instantiate(*product, at, eng::Quat(1, 0, 0, 0));
                ++placed;
            }
    }
    return placed;
}

/// The walker templates the benchmark sends, and how many it has sent.
struct WalkerMix {
    eng::SceneObject* customer;
    eng::SceneObject* topUp;
    eng::SceneObject* passerBy;
    int sent = 0;
};

int walkerCount(const eng::Scene& scene) {
    return static_cast<int>(scene.findAll<game::Ai>().size() + scene.findAll<game::Ai1>().size() +
                            scene.findAll<game::aiJalanJalan>().size());
}

/// Brings the walkers back up to `wanted`, mostly customers, in a grid on the
/// street before the shop's door.
void topUpWalkers(eng::Scene& scene, WalkerMix& mix, int wanted) {
    for (int have = walkerCount(scene); have < wanted; ++have, ++mix.sent) {
        const int kind = mix.sent % 6;
        eng::SceneObject* tmpl = kind == 4 ? mix.passerBy : kind == 5 ? mix.topUp : mix.customer;
        const eng::Vec3 at(-412.0f + 2.0f * static_cast<float>(mix.sent % 8), game::layout::kGroundTop,
                           -468.0f + 2.0f * static_cast<float>((mix.sent / 8) % 6));
        scene.instantiate(*tmpl, at, eng::Quat(1, 0, 0, 0));
    }
}

void BM_AutoplayBusyShop(benchmark::State& state) {
    ScratchFolder data;
    game::SessionOptions options;
    options.seed = 5;
    options.dataDir = data.path;
    options.quietLog = true;
    options.autoplay = true;
    game::Session session(options);
    eng::Scene& scene = session.scene();
    WalkerMix mix{game::makeCustomerTemplate(scene), game::makeTopUpCustomerTemplate(scene),
                  game::makePasserByTemplate(scene)};
    const int placed = stockShelves(scene, kProducts);
    topUpWalkers(scene, mix, kWalkers);
    const long framesPerSecond = std::lround(1.0 / session.frameSeconds());
    for (long i = 0; i < static_cast<long>(kWarmUpSeconds) * framesPerSecond; ++i) session.step();

    // One iteration is one simulated second.
    size_t fewestForSale = scene.findWithTag(game::tags::produk).size();
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < framesPerSecond; ++i) session.step();
        topUpWalkers(scene, mix, kWalkers);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fewestForSale = std::min(fewestForSale, scene.findWithTag(game::tags::produk).size());
    }
    state.counters["realtime_x"] = wall > 0 ? static_cast<double>(state.iterations()) / wall : 0;
    state.counters["placed"] = placed;
    state.counters["fewest_for_sale"] = static_cast<double>(fewestForSale);
    state.counters["walkers"] = walkerCount(scene);
}
BENCHMARK(BM_AutoplayBusyShop)->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
