#include "game/player/PlayerRayCast.hpp"

#include <array>

#include "engine/operations.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/player/DetectNama.hpp"
#include "game/player/PengambilObjeck.hpp"
#include "game/player/put_down_room.hpp"
#include "game/player/Player.hpp"
#include "game/player/counter_press.hpp"
#include "game/player/hand_tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PlayerRayCast>(
    "PlayerRayCast", {LAPAK_OP(PlayerRayCast, AmbilBarangTaruhDiTanggan), LAPAK_OP(PlayerRayCast, TaruhBarang),
                      LAPAK_OP(PlayerRayCast, AmbilBarang), LAPAK_OP(PlayerRayCast, Lempar),
                      LAPAK_OP(PlayerRayCast, rotasiObj), LAPAK_OP(PlayerRayCast, rotasi)});

namespace {
constexpr float kPickUpReach = 10;      // how far the hand sees things to take
constexpr float kCounterReach = 5;      // how far the hand reaches a counter
constexpr float kPlacementReach = 10;   // how far a thing in placement mode is set out
constexpr float kHeldTurnPerFrame = 4;  // R: per frame, so the speed follows the frame rate
constexpr float kButtonTurn = 30;       // rotasiObj
constexpr float kPlacementTurn = 20;    // rotasi
const eng::Vec3 kPlacementAngles{-90, 0, -90};
const eng::Vec3 kChairAngles{0, 0, 0};

// X alternates between two world orientations; totalreset says which is next.
struct OrientationStep {
    eng::Vec3 angles;
    float next;
};
const std::array<OrientationStep, 2> kOrientationCycle{{{{-90, 180, -90}, 1}, {{-90, 0, 0}, 0}}};

} // namespace

// --- call moments ---------------------------------------------------------------

void PlayerRayCast::onFirstFrame() { LayerMask1 = world().physics().layerMask(layerMaskCollection1); }

void PlayerRayCast::onFrame() {
    forgetVanishedThing();
    if (!modePC) {
        // Phones have no Escape: the cursor stays free for the on-screen buttons.
        if (auto* player = world().findFirst<Player>()) player->CursorOn();
        return;
    }
    readDesktopKeys();
}

void PlayerRayCast::onAfterFrame() {
    forgetVanishedThing();
    eng::SceneObject* camera = mainCamera();
    if (!camera) return;
    const eng::Vec3 origin = camera->position();
    const eng::Vec3 direction = camera->forward();
    if (apakahBawaBarang) lookWhileCarrying(origin, direction);
    else lookWhileEmpty(origin, direction);
}

// --- operations -----------------------------------------------------------------

void PlayerRayCast::AmbilBarangTaruhDiTanggan() {
    eng::SceneObject* thing = barangYangDidepanKita.get();
    if (!apakahBawaBarang && thing) {
        setNameLabelBox(false);
        barangYangSedangDiPegang = thing;
        apakahtaruhditangan = true;
        playSfx(world(), &SfxManager::sfxGrab);
        if (ambilRoot) {
            thing->setPosition(ambilRoot->position());
            thing->setParent(ambilRoot.get(), true);
        }
        liftOutOfPhysics(*thing);
        apakahBawaBarang = true;
        barangYangDidepanKita = nullptr;
        thing->tag = hand::tagAfterTake(thing->tag);
        diRaycast = false;
        setHintPanel(true);
    }
    pressCounterInFront();
}

void PlayerRayCast::AmbilBarang() {
    eng::SceneObject* thing = barangYangDidepanKita.get();
    if (!apakahBawaBarang && thing) {
        diRaycast = true;
        setNameLabelBox(false);
        barangYangSedangDiPegang = thing;
        liftOutOfPhysics(*thing);
        apakahBawaBarang = true;
        // Placed things stand upright for their kind: chairs on their legs,
        // everything else lying face up.
        thing->setEulerAngles(thing->tag == tags::kursi ? kChairAngles : kPlacementAngles);
        barangYangDidepanKita = nullptr;
        thing->tag = hand::tagAfterTake(thing->tag);
        setHintPanel(true);
    }
    pressCounterInFront();
}

void PlayerRayCast::TaruhBarang() {
    // A thing set out where the placement preview shows it red stays up.
    if (placedThing())
        for (auto* preview : world().findAll<PengambilObjeck>())
            if (preview->tangan.get() == this && !preview->mayPutDown()) return;
    eng::SceneObject* thing = carried();
    // A thing taller than the gap it would stand in stays in the hand: set
    // down there it would be squeezed from above and below for ever. A thing
    // on its way out (handed over, taken) is always let go.
    if (thing && !thing->pendingDestroy() && !hand::hasRoom(world(), *thing, object())) {
        refuseForWantOfRoom();
        return;
    }
    setHintPanel(false);
    if (!thing) return;
    setNameLabelBox(true);
    thing->setParent(nullptr, true);
    releaseToPhysics(*thing);
    apakahBawaBarang = false;
    apakahtaruhditangan = false;
    barangYangDidepanKita = nullptr;
    barangYangSedangDiPegang = nullptr;
    playSfx(world(), &SfxManager::sfxGrab);
}

void PlayerRayCast::Lempar() {
    eng::SceneObject* thing = carried();
    if (!thing) return;
    thing->tag = hand::tagAfterLetGo(thing->tag);
    setNameLabelBox(true);
    thing->setParent(nullptr, true);
    if (lemparRoot) thing->setPosition(lemparRoot->position());
    returnToPhysics(*thing);
    // A force for one physics step, not a kick: the throw's speed depends on the body's mass.
    if (auto* body = thing->get<eng::RigidBody>(); body && lemparRoot)
        body->addForce(lemparRoot->forward() * kekuatanLempar, eng::ForceMode::Force);
    playSfx(world(), &SfxManager::sfxGrab);
    apakahBawaBarang = false;
    apakahtaruhditangan = false;
    diRaycast = false;
    barangYangDidepanKita = nullptr;
    barangYangSedangDiPegang = nullptr;
    setHintPanel(false);
}

void PlayerRayCast::rotasiObj() {
    if (eng::SceneObject* thing = carried()) thing->rotate(hand::turnFor(thing->tag, kButtonTurn));
}

void PlayerRayCast::rotasi() {
    eng::SceneObject* thing = carried();
    if (diRaycast && thing) thing->rotate({0, 0, kPlacementTurn});
}

// --- desktop keys ---------------------------------------------------------------

void PlayerRayCast::readDesktopKeys() {
    // First key down wins; everything but Escape is read as held, so it
    // repeats every frame.
    const eng::Input& keys = input();
    using eng::Key;
    // One owner per press: a press that began with empty hands is the broom's,
    // even if the hand takes something while the key is still down.
    if (keys.pressed(Key::LeftControl)) leftControlIsHands_ = apakahBawaBarang;
    if (keys.held(Key::Mouse0)) AmbilBarangTaruhDiTanggan();
    else if (keys.held(Key::Q)) TaruhBarang();
    else if (keys.held(Key::E)) AmbilBarang();
    else if (keys.held(Key::Mouse1)) Lempar();
    else if (keys.held(Key::Escape) || keys.pressed(Key::Escape)) {
        // One press, one toggle: however long the key is held and whatever the frame rate.
        if (keys.pressed(Key::Escape)) toggleCursor();
    }
    else if (keys.held(Key::R)) turnWhileHeld();
    else if (keys.held(Key::LeftControl) && leftControlIsHands_) zeroOrientation();
    else if (keys.held(Key::X)) alternateOrientation();
}

void PlayerRayCast::toggleCursor() {
    // The cursor's own state decides, not a flag of ours: pages and zones free
    // and lock it too, and one press must always flip what the player sees.
    urut = app().cursorLocked;
    auto* player = world().findFirst<Player>();
    if (urut) {
        if (player) player->CursorOn();
    } else {
        if (player) player->CursorOff();
    }
}

void PlayerRayCast::turnWhileHeld() {
    eng::SceneObject* thing = carried();
    if (diRaycast && thing) thing->rotate(hand::turnFor(thing->tag, kHeldTurnPerFrame));
}

void PlayerRayCast::zeroOrientation() {
    // Relative to the parent: the hand anchor in hand mode, the world in placement mode.
    if (eng::SceneObject* thing = carried()) thing->setLocalEulerAngles({0, 0, 0});
}

void PlayerRayCast::alternateOrientation() {
    eng::SceneObject* thing = carried();
    if (!thing) return;
    const int row = totalreset == 0 ? 0 : totalreset == 1 ? 1 : -1;
    if (row < 0) return;
    thing->setEulerAngles(kOrientationCycle[row].angles);
    totalreset = kOrientationCycle[row].next;
}

// --- the looking step -----------------------------------------------------------

void PlayerRayCast::lookWhileEmpty(const eng::Vec3& origin, const eng::Vec3& direction) {
    // One ray serves both reaches: the first thing within the counter's
    // shorter reach is the first thing within the pick-up reach too.
    static_assert(kCounterReach <= kPickUpReach);
    // A ray into the open keeps the last target: what was looked at stays takeable.
    auto hit = world().physics().raycast(origin, direction, kPickUpReach, eng::kDefaultRaycastLayers);
    if (!hit) return;
    hitInfoDetail = RayHitRecord::of(*hit);
    eng::SceneObject* seen = hit->bodyObject();
    barangYangDidepanKita = seen && hand::isPickUpTag(seen->tag) ? seen : nullptr;
    if (hit->distance <= kCounterReach) interaksiDidepanKita = seen && hand::isCounterTag(seen->tag) ? seen : nullptr;
}

void PlayerRayCast::lookWhileCarrying(const eng::Vec3& origin, const eng::Vec3& direction) {
    // Both targets stay frozen while something is carried.
    auto hit = world().physics().raycast(origin, direction, kPlacementReach, ~LayerMask1);
    placementRayHits_ = hit.has_value();
    if (!hit) return;
    hitInfoDetail = RayHitRecord::of(*hit);
    if (apakahtaruhditangan) return;
    if (eng::SceneObject* thing = carried()) thing->setPosition(hit->point);
}

// --- helpers --------------------------------------------------------------------

eng::SceneObject* PlayerRayCast::carried() const {
    return apakahBawaBarang ? barangYangSedangDiPegang.get() : nullptr;
}

void PlayerRayCast::forgetVanishedThing() {
    if (!apakahBawaBarang || barangYangSedangDiPegang) return;
    apakahBawaBarang = false;
    apakahtaruhditangan = false;
    carriedColliders_.forget();
    setNameLabelBox(true);
    setHintPanel(false);
}

void PlayerRayCast::refuseForWantOfRoom() {
    // The game's own refusal, once per press: a held key asks every frame.
    const int64_t frame = time().frameCount();
    if (frame > lastRefusalFrame_ + 1) playSfx(world(), &SfxManager::sfxFart);
    lastRefusalFrame_ = frame;
}

void PlayerRayCast::pressCounterInFront() {
    if (eng::SceneObject* counter = interaksiDidepanKita.get()) hand::pressCounter(*counter);
}

void PlayerRayCast::liftOutOfPhysics(eng::SceneObject& thing) {
    // Every part goes, not only the root's box: a shelf's boards are colliders
    // of their own and would block the player's capsule and retag goods.
    carriedColliders_.switchOff(thing);
    if (auto* body = thing.get<eng::RigidBody>()) body->isKinematic = true;
}

void PlayerRayCast::returnToPhysics(eng::SceneObject& thing) {
    carriedColliders_.restore();
    if (auto* box = thing.get<eng::BoxCollider>()) box->enabled = true;
    if (auto* body = thing.get<eng::RigidBody>()) {
        body->isKinematic = false;
        body->clearConstraints();
    }
}

void PlayerRayCast::releaseToPhysics(eng::SceneObject& thing) {
    returnToPhysics(thing);
    thing.tag = hand::tagAfterLetGo(thing.tag);
}

void PlayerRayCast::setNameLabelBox(bool enabled) {
    if (auto* label = world().findFirst<DetectNama>(); label && label->detek) label->detek->enabled = enabled;
}

void PlayerRayCast::setHintPanel(bool shown) {
    if (shorKe2) shorKe2->setActive(shown);
}

eng::SceneObject* PlayerRayCast::mainCamera() {
    // Kept between frames: finding by tag walks the whole scene.
    eng::SceneObject* cam = mainCamera_.get();
    if (!cam || !cam->activeInHierarchy() || cam->tag != tags::MainCamera)
        mainCamera_ = cam = world().findFirstWithTag(tags::MainCamera);
    return cam;
}

} // namespace game
