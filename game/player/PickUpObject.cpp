/*
 * Lets the player take one physics body, turn it and let it go, on top of the PlayerZones frame
 * work. Interaksi is a switch: with CurrentObject empty it casts a ray and takes the body it hits,
 * otherwise it releases the held one. It sets and clears CurrentObject and tf together, and the
 * turning code relies on tf alone.
 */
#include "game/player/PickUpObject.hpp"

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PickUpObject>(
    "PickUpObject", {LAPAK_OP(PickUpObject, closePC), LAPAK_OP(PickUpObject, tpMisi2),
                     LAPAK_OP(PickUpObject, tpMisi2End), LAPAK_OP(PickUpObject, Interaksi),
                     LAPAK_OP(PickUpObject, rotasi), LAPAK_OP(PickUpObject, rotasiReset)});

namespace {
const eng::Vec3 kUpright{-90, 0, 90};
} // namespace

bool PickUpObject::handOwnsKeys() const {
    auto* hand = world().findFirst<PlayerRayCast>();
    // Once a body is held here the hand no longer blocks the keys, so E can still release it.
    return hand && !CurrentObject &&
           (hand->apakahBawaBarang || hand->barangYangDidepanKita || hand->interaksiDidepanKita);
}

void PickUpObject::onFrame() {
    // The zone work runs even when the hand owns the keys; just the key handling below is skipped.
    PlayerZones::onFrame();
    if (handOwnsKeys()) return;
    const eng::Input& in = input();
    if (in.pressed(eng::Key::E)) Interaksi();
    if (in.held(eng::Key::R)) {
        // Applied per frame without time scaling: at 60 frames a second this makes 240 degrees a
        // second.
        if (tf) tf->rotate({0, 0, kTurnPerFrame});
    } else if (in.held(eng::Key::Q) && tf) {
        playSfx(world(), &SfxManager::sfxGrab);
        tf->setEulerAngles(kUpright);
    }
}

void PickUpObject::Interaksi() {
    if (CurrentObject) {
        CurrentObject->useGravity = true;
        CurrentObject = nullptr;
        tf = nullptr;
        return;
    }
    if (!PlayerCamera) return;
    eng::SceneObject* eye = PlayerCamera->object();
    auto hit = world().physics().raycast(eye->position(), eye->forward(), PickupRange, PickupMask);
    if (!hit) return;
    lastHit = RayHitRecord::of(*hit);
    if (!hit->rigidBody) return;
    CurrentObject = hit->rigidBody;
    tf = hit->rigidBody->object();
    CurrentObject->useGravity = false;
    // A kinematic body does not respond to forces, so it must be dynamic to be pushed while it
    // floats.
    CurrentObject->isKinematic = false;
    playSfx(world(), &SfxManager::sfxGrab);
}

void PickUpObject::rotasi() {
    if (!tf) return;
    tf->rotate({0, 0, kTurnPerPress});
    playSfx(world(), &SfxManager::sfxGrab);
}

void PickUpObject::rotasiReset() {
    playSfx(world(), &SfxManager::sfxGrab);
    if (tf) tf->setEulerAngles(kUpright);
}

} // namespace game
