#include "game/autoplay/Autoplay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/operations.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "game/autoplay/point_grid.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/Player.hpp"
#include "game/player/first_person_motion.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/beliProduk.hpp"
#include "game/town/town_layout.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Autoplay>("Autoplay");

namespace {

constexpr float kDeg = 57.29577951308232f;
constexpr float kBodyHeightAboveFloor = 1.0f;   ///< the body's centre over the floor
constexpr float kSpotGap = 0.3f;                ///< room between two products on a board
constexpr float kMaxTilt = 40.0f;               ///< degrees; the player's own limit is 45
constexpr double kRetryAfterSeconds = 300;      ///< goods and spots given up on are tried again

bool insideShop(const eng::Vec3& p) {
    return p.x > layout::kShopMinX && p.x < layout::kShopMaxX && p.z > layout::kShopMinZ && p.z < layout::kShopMaxZ;
}

/// The middle of a thing's collider, where the hand's ray should meet it.
eng::Vec3 centreOf(const eng::SceneObject& thing) {
    auto* box = thing.get<eng::BoxCollider>();
    return box ? thing.transformPoint(box->center) : thing.position();
}

/// How tall a thing stands once the hand sets it upright.
float uprightHeight(const eng::SceneObject& thing) {
    auto* box = thing.get<eng::BoxCollider>();
    return box ? box->size.get().y * thing.lossyScale().y : 0;
}

/// Presses the button on the object of that name, shown or not.
void pressButton(eng::Scene& scene, const std::string& name) {
    if (eng::SceneObject* o = scene.findByName(name, true))
        if (auto* b = o->get<eng::Button>()) b->press();
}

} // namespace

void Autoplay::onFirstFrame() { startSequence(play()); }

PlayerRayCast* Autoplay::hand() const { return body ? body->get<PlayerRayCast>() : nullptr; }
Player* Autoplay::controller() const { return body ? body->get<Player>() : nullptr; }

void Autoplay::standAndAim(const eng::Vec3& target, float distance, const eng::Vec3& from) {
    if (!body) return;
    eng::Vec3 away = from - target;
    away.y = 0;
    if (glm::length(away) < 1e-3f) away = {1, 0, 0};
    away = glm::normalize(away);
    // Stand far enough back that the look stays inside the player's tilt limit.
    const float eyeOverBody = camera ? camera->localPosition().y : 0.7f;
    const float drop = layout::kGroundTop + kBodyHeightAboveFloor + eyeOverBody - target.y;
    distance = std::max(distance, std::fabs(drop) / std::tan(kMaxTilt / kDeg));
    eng::Vec3 stand = target + away * distance;
    stand.y = layout::kGroundTop + kBodyHeightAboveFloor;
    body->setPosition(stand);
    aimFromHere(target);
}

void Autoplay::aimFromHere(const eng::Vec3& target) {
    if (!body) return;
    const eng::Vec3 eye = camera ? camera->position() : body->position() + eng::Vec3(0, 0.7f, 0);
    const eng::Vec3 look = target - eye;
    const float yaw = std::atan2(look.x, look.z) * kDeg;
    const float pitch = -std::atan2(look.y, std::sqrt(look.x * look.x + look.z * look.z)) * kDeg;
    if (Player* p = controller()) FirstPersonMotion::aim(*p, yaw, pitch);
    else body->setEulerAngles({0, yaw, 0});
}

eng::SceneObject* Autoplay::nextLooseProduct() {
    std::erase_if(skipped_, [](const eng::Ref<eng::SceneObject>& r) { return !r; });
    for (eng::SceneObject* o : world().findWithTag(tags::out)) {
        if (!insideShop(o->position())) continue;
        if (std::any_of(skipped_.begin(), skipped_.end(), [&](auto& r) { return r.get() == o; })) continue;
        return o;
    }
    return nullptr;
}

bool Autoplay::roomAbove(const eng::Vec3& spot, float height) const {
    // A tall thing stood under the board above would stick in it and be
    // pushed between the two boards for ever.
    constexpr float kClearance = 0.02f;
    if (height <= 0) return true;
    const eng::Vec3 from = spot + eng::Vec3(0, kClearance, 0);
    return !world().physics().raycast(from, {0, 1, 0}, height, eng::kDefaultRaycastLayers);
}

bool Autoplay::freeShelfSpot(eng::Vec3& spot, eng::Vec3& aisle, float headroom) const {
    std::vector<eng::Vec3> forSale;
    for (const eng::SceneObject* o : world().findWithTag(tags::produk)) forSale.push_back(o->position());
    const PointGrid taken(forSale, kSpotGap);
    for (eng::SceneObject* board : world().findWithTag(tags::rakProduk)) {
        auto* box = board->get<eng::BoxCollider>();
        if (!box || !insideShop(board->position())) continue;
        // Spots run along the board's long side, near the edge facing the aisle.
        const eng::Vec3 size = box->size * board->lossyScale();
        const bool alongZ = size.z >= size.x;
        const float length = alongZ ? size.z : size.x;
        const eng::Vec3 centre = board->transformPoint(box->center + eng::Vec3(0, box->size.get().y / 2, 0));
        const eng::Vec3 axis = alongZ ? board->rotation() * eng::Vec3(0, 0, 1) : board->rotation() * eng::Vec3(1, 0, 0);
        const eng::Vec3 side = alongZ ? board->rotation() * eng::Vec3(1, 0, 0) : board->rotation() * eng::Vec3(0, 0, 1);
        const int count = static_cast<int>(length / kSpotGap) - 1;
        for (int i = 0; i < count; ++i) {
            const float along = -length / 2 + kSpotGap * static_cast<float>(i + 1);
            const eng::Vec3 p = centre + axis * along + side * 0.1f;
            if (taken.anyWithin(p, kSpotGap * 0.8f) || std::any_of(badSpots_.begin(), badSpots_.end(), [&](const eng::Vec3& bad) {
                    return glm::length(bad - p) < kSpotGap * 0.5f;
                }) || !roomAbove(p, headroom))
                continue;
            spot = p;
            aisle = centre + axis * along + side * 2.0f;
            return true;
        }
    }
    return false;
}

eng::Sequence Autoplay::play() {
    auto& in = input();
    co_await eng::waitSeconds(0.5f);
    pressButton(world(), "TombolPlay");
    co_await eng::waitSeconds(0.5f);
    pressButton(world(), "TombolBukaToko");

    for (;;) {
        PlayerRayCast* h = hand();
        if (!h) { co_await eng::waitSeconds(1); continue; }

        // Now and then the goods given up on get another try: customers and
        // falling goods push them about.
        if (world().time().time() - lastForgiven_ > kRetryAfterSeconds) {
            skipped_.clear();
            badSpots_.clear();
            lastForgiven_ = world().time().time();
        }

        // A top-up customer waiting at the counter is served from the computer.
        if (world().findFirstWithTag(tags::ff)) pressButton(world(), "TombolTopUpFF");

        // Carry every loose product in the shop onto a shelf.
        if (eng::SceneObject* product = nextLooseProduct()) {
            eng::Vec3 spot, aisle;
            if (!freeShelfSpot(spot, aisle, uprightHeight(*product))) { co_await eng::waitSeconds(1); continue; }
            eng::Ref<eng::SceneObject> target(product);
            // Look at it from the aisle first, then from the other sides,
            // until the hand's ray meets it before anything else.
            const eng::Vec3 sides[] = {aisle, product->position() + eng::Vec3(0, 0, 3),
                                       product->position() + eng::Vec3(3, 0, 0), product->position() + eng::Vec3(-3, 0, 0),
                                       product->position() + eng::Vec3(0, 0, -3)};
            bool inView = false;
            for (const eng::Vec3& from : sides) {
                if (!target) break;
                standAndAim(centreOf(*target), 1.2f, from);
                co_await eng::nextFrame();   // the body settles where it may stand ...
                if (!target) break;
                aimFromHere(centreOf(*target));   // ... and looks again from there
                co_await eng::nextFrame();   // the looking step finds it
                // Any loose product the ray meets first will do as well.
                eng::SceneObject* seen = h->barangYangDidepanKita.get();
                if (seen && seen->tag == tags::out && insideShop(seen->position())) { inView = true; break; }
            }
            if (!inView) {
                skipped_.push_back(target);
                continue;
            }
            in.setHeld(eng::Key::E, true);
            co_await eng::nextFrame();
            in.setHeld(eng::Key::E, false);
            co_await eng::nextFrame();
            eng::Ref<eng::SceneObject> carried = h->barangYangSedangDiPegang;
            if (!h->apakahBawaBarang || !carried) {   // the take missed it after all
                skipped_.push_back(target);
                continue;
            }
            standAndAim(spot, 1.3f, aisle);
            in.setHeld(eng::Key::LeftControl, true);   // stand it upright
            co_await eng::nextFrame();
            in.setHeld(eng::Key::LeftControl, false);
            co_await eng::nextFrame();                  // the looking step places it on the spot
            in.setHeld(eng::Key::Q, true);
            co_await eng::nextFrame();
            in.setHeld(eng::Key::Q, false);
            co_await eng::waitSeconds(0.5f);
            // A spot the goods fall off is not tried again soon.
            if (carried && carried->tag != tags::produk) badSpots_.push_back(spot);
            continue;
        }

        // Order another box when the shelves run low and the money allows.
        // Only boxes of shelf goods: packs are for the cigarette counter, and
        // loose packs nobody takes would pile up on the floor for hours.
        auto stands = world().findAll<beliProduk>();
        std::erase_if(stands, [](beliProduk* stand) {
            const auto* box = stand->ProdukPrefab ? stand->ProdukPrefab->get<KardusProduk>() : nullptr;
            return !box || box->jenis == tags::rokok;
        });
        auto* money = world().findFirst<uangSystem>();
        const int forSale = static_cast<int>(world().findWithTag(tags::produk).size());
        if (!stands.empty() && money && forSale < shelvedTarget) {
            beliProduk* stand = stands[nextStand_++ % stands.size()];
            if (money->uang - keepMoney >= stand->hargaProduk) {
                eng::Vec3 spot, aisle;
                if (freeShelfSpot(spot, aisle)) {
                    const eng::Vec3 from = stand->object()->position() + eng::Vec3(0, 0, 3);
                    standAndAim(stand->object()->position(), 2.0f, from);
                    co_await eng::nextFrame();   // the looking step finds the stand
                    in.setHeld(eng::Key::E, true);
                    co_await eng::nextFrame();
                    in.setHeld(eng::Key::E, false);
                    co_await eng::waitSeconds(3);   // the box falls and bursts
                    continue;
                }
            }
        }
        co_await eng::waitSeconds(1);
    }
}

} // namespace game
