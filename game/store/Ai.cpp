#include "game/store/Ai.hpp"

#include <cmath>

#include "engine/operations.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/store/aiBeliRokok.hpp"
#include "game/store/uiRokok.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Ai>("Ai");

void Ai::onCreate() {
    anim = object()->get<eng::Animator>();
    robot = object()->get<eng::NavAgent>();
    timerPesen = static_cast<float>(random().range(kOrderMin, kOrderMax));
}

void Ai::onFirstFrame() {
    headForWaypoint(*this, jalan, robot.get());
    startSequence(stayLimit());
}

void Ai::onFrame() {
    buka = toko_.get(prefs(), keys::toko);
    if (beliRokok) {
        walkToCounter();
        takeCarriedPack();
    }
    // The ordering time runs only while ordering, so every customer orders
    // for its whole drawn time.
    if (!isorder || object()->pendingDestroy()) return;
    timerPesen -= time().deltaTime();
    if (timerPesen < 0) takeGoods();
}

void Ai::onTriggerEnter(eng::SceneObject& other) {
    const std::string& tag = other.tag;
    if (tag == tags::produk || tag == tags::rakProduk) {
        stopWalking(anim.get(), robot.get());
        isorder = true;
    } else if (tag == tags::pointLuar) {
        startSequence(secondRouteChoice());
        if (random().range(0, 3) == 2 && shopOpen())
            headForGoods();
        else
            headForWaypoint(*this, jalan, robot.get());
    } else if (tag == tags::cube && !beliRokok) {
        headForWaypoint(*this, jalan, robot.get());
    } else if (tag == tags::locRokok && beliRokok) {
        stopWalking(anim.get(), robot.get());
        if (auto* panel = world().findFirst<uiRokok>(); panel && panel->uiRokokOBJ) panel->uiRokokOBJ->setActive(true);
    } else if (tag == tags::rokok && beliRokok) {
        buyPack(other);
    }
}

void Ai::onDestroy() {
    if (!beliRokok) return;
    if (auto* panel = world().findFirst<uiRokok>(); panel && panel->uiRokokOBJ) panel->uiRokokOBJ->setActive(false);
    if (auto* sender = world().findFirst<aiBeliRokok>()) sender->spawnPembeliRokok();
}

void Ai::walkToCounter() {
    if (!shopOpen()) return;
    kasirRokok = counterSpot();
    // Every frame, so no route the customer steps choose wins while the shop
    // is open; asked again only when the spot has moved, as a path costs.
    if (!kasirRokok || !robot) return;
    const eng::Vec3 spot = kasirRokok->position();
    if (counterHeading && spot == counterAsked && robot->destination() == counterOnMesh) return;
    headFor(robot.get(), spot);
    counterAsked = spot;
    counterOnMesh = robot->destination();
    counterHeading = true;
}

eng::SceneObject* Ai::counterSpot() {
    const eng::Scene& scene = world();
    eng::SceneObject* spot = spot_.get();
    if (spotTags_ == scene.taggedVersion()) return spot;
    spotTags_ = scene.taggedVersion();
    spot_ = scene.findFirstWithTag(tags::locRokok);
    return spot_.get();
}

void Ai::takeCarriedPack() {
    auto* hand = world().findFirst<PlayerRayCast>();
    if (!hand || !hand->apakahBawaBarang) return;
    eng::SceneObject* pack = hand->barangYangSedangDiPegang.get();
    if (pack && pack->tag == tags::rokok && inVolume(pack->position())) buyPack(*pack);
}

void Ai::buyPack(eng::SceneObject& pack) {
    // Two packs in one step would otherwise be paid twice for one buyer.
    if (object()->pendingDestroy() || pack.pendingDestroy()) return;
    world().destroy(&pack);
    addMoney(world(), kPackPrice);
    playSfx(world(), &SfxManager::sfxUang);
    if (auto* n = notifier(world())) n->rokokTerjualNotif();
    world().destroy(object());
}

bool Ai::inVolume(const eng::Vec3& worldPoint) const {
    const auto* volume = object()->get<eng::BoxCollider>();
    if (!volume) return false;
    const eng::Vec3 local = glm::inverse(object()->rotation()) * (worldPoint - object()->position()) - volume->center;
    const eng::Vec3 half = volume->size * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

eng::Sequence Ai::stayLimit() {
    co_await eng::waitSeconds(kStayLimit);
    world().destroy(object());
}

eng::Sequence Ai::secondRouteChoice() {
    co_await eng::waitSeconds(kSecondChoiceDelay);
    // Runs even when the customer has stopped meanwhile: its speed is 0 then,
    // so the new destination changes nothing.
    const int draw = random().range(0, 3);
    if ((draw == 0 || draw == 2) && shopOpen())
        headForGoods();
    else
        headForWaypoint(*this, jalan, robot.get());
}

void Ai::headForGoods() { headForProductOrWaypoint(*this, produk, jalan, robot.get()); }

void Ai::takeGoods() {
    // One product with chance 1/3, two with chance 2/3.
    const int takes = random().range(0, 2) == 1 ? 1 : 2;
    bool tookAny = false;
    for (int i = 0; i < takes; ++i) tookAny = takeOneProduct() || tookAny;
    if (tookAny) {
        playSfx(world(), &SfxManager::sfxNPCbeli);
        ++ShopStats::current().customersServed;
    }
    world().destroy(object());
}

bool Ai::takeOneProduct() {
    // Destruction waits for the end of the frame, so the second take may draw
    // the product of the first; it is then destroyed, and paid, once.
    eng::SceneObject* taken = drawRandom(*this, tags::produk, produk);
    if (taken) world().destroy(taken);
    return taken != nullptr;
}

} // namespace game
