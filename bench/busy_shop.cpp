#include "bench/busy_shop.hpp"

#include <cmath>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/Produk.hpp"
#include "game/store/aiJalanJalan.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/walker_templates.hpp"

namespace bench {

namespace {

constexpr float kSpotGap = 0.3f;       ///< between two products along a board
constexpr double kWarmUpSeconds = 5;   ///< products land and fall asleep

bool insideShop(const eng::Vec3& p) {
    namespace L = game::layout;
    return p.x > L::kShopMinX && p.x < L::kShopMaxX && p.z > L::kShopMinZ && p.z < L::kShopMaxZ;
}

/// Extra boards high up in the shop, out of the walkers' reach, for the
/// products the shop's own shelves have no room for.
void addHighBoards(eng::Scene& scene, int count) {
    namespace L = game::layout;
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* board = scene.create("PapanBench" + std::to_string(i));
        board->tag = game::tags::rakProduk;
        board->setLocalPosition({-455.0f + 5.0f * static_cast<float>(i % 6), L::kGroundTop + 3.0f + 0.7f * static_cast<float>(i / 6),
                                -465.0f});
        board->add<eng::BoxCollider>()->size = {0.6f, 0.12f, 8.0f};
    }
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
        const eng::Vec3 top = board->transformPoint(box->center + eng::Vec3(0, box->size.get().y / 2 + 0.005f, 0));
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

} // namespace

ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() /
           ("lapakria_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

double realtimeMultiple(double simulatedSeconds, std::chrono::steady_clock::duration wall) {
    const double seconds = std::chrono::duration<double>(wall).count();
    return seconds > 0 ? simulatedSeconds / seconds : 0;
}

/// The walker templates the benchmark sends, and how many it has sent.
struct BusyShop::Mix {
    eng::SceneObject* customer;
    eng::SceneObject* topUp;
    eng::SceneObject* passerBy;
    int sent = 0;

    /// Brings the walkers back up to `wanted`, mostly customers, in a grid on
    /// the street before the shop's door.
    void refill(eng::Scene& scene, int have, int wanted) {
        for (; have < wanted; ++have, ++sent) {
            const int kind = sent % 6;
            eng::SceneObject* tmpl = kind == 4 ? passerBy : kind == 5 ? topUp : customer;
            // Every lap of the grid is shifted a little, so no two stand on one spot.
            const float lap = 0.5f * static_cast<float>((sent / 48) % 4);
            const eng::Vec3 at(-412.0f + lap + 2.0f * static_cast<float>(sent % 8), game::layout::kGroundTop,
                               -468.0f + lap + 2.0f * static_cast<float>((sent / 8) % 6));
            scene.instantiate(*tmpl, at, eng::Quat(1, 0, 0, 0));
        }
    }
};

BusyShop::BusyShop(int scale, uint64_t seed) : scale_(scale) {
    game::SessionOptions options;
    options.seed = seed;
    options.dataDir = data_.path;
    options.quietLog = true;
    options.autoplay = true;
    session_ = std::make_unique<game::Session>(options);
    eng::Scene& scene = session_->scene();
    mix_ = std::make_unique<Mix>(Mix{game::makeCustomerTemplate(scene), game::makeTopUpCustomerTemplate(scene),
                                     game::makePasserByTemplate(scene)});
    // The shop's own boards hold 450 products; 50 more per extra board.
    const int wanted = scale * kProducts;
    if (wanted > 450) addHighBoards(scene, (wanted - 450 + 49) / 50);
    placed_ = stockShelves(scene, wanted);
    mix_->refill(scene, walkers(), scale_ * kWalkers);
    framesPerSecond_ = std::lround(1.0 / session_->frameSeconds());
    for (long i = 0; i < static_cast<long>(kWarmUpSeconds) * framesPerSecond_; ++i) session_->step();
}

BusyShop::~BusyShop() = default;

void BusyShop::runSecond() {
    for (long i = 0; i < framesPerSecond_; ++i) session_->step();
    mix_->refill(session_->scene(), walkers(), scale_ * kWalkers);
}

int BusyShop::walkers() const {
    const eng::Scene& scene = session_->scene();
    return static_cast<int>(scene.findAll<game::Ai>().size() + scene.findAll<game::Ai1>().size() +
                            scene.findAll<game::aiJalanJalan>().size());
}

int BusyShop::awakeBodies() const {
    int awake = 0;
    session_->scene().forEachObject([&](eng::SceneObject& o) {
        if (auto* rb = o.get<eng::RigidBody>(); rb && o.activeInHierarchy() && !rb->isKinematic && !rb->isSleeping()) ++awake;
    });
    return awake;
}

size_t BusyShop::forSale() const { return session_->scene().findWithTag(game::tags::produk).size(); }

} // namespace bench
