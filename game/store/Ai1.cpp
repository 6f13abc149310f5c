/*
 * Trigger contacts and timed sequences steer one walker between waypoints and the top-up spot.
 * Each frame copies the shop preference into buka, which chooseRoute reads when a tagged route
 * point is touched and again after a delay. Destroying the object raises the notification, adds
 * the money and plays the sound.
 */
#include "game/store/Ai1.hpp"

#include "engine/audio.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Ai1>("Ai1");

void Ai1::onCreate() {
    anim = object()->get<eng::Animator>();
    robot = object()->get<eng::NavAgent>();
}

void Ai1::onFirstFrame() {
    headForWaypoint(*this, jalan, robot.get());
    startSequence(firstTopUpWalk());
}

void Ai1::onFrame() { buka = toko_.get(prefs(), keys::toko); }

void Ai1::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::topup) {
        object()->tag = tags::ff;
        stopWalking(anim.get(), robot.get());
        if (auto* call = object()->get<eng::AudioSource>()) call->play();
    } else if (other.tag == tags::pointLuar) {
        // The delayed choice reads buka afresh, so a shop that opens or closes within those three
        // seconds can still change the route.
        startSequence(secondRouteChoice());
        chooseRoute();
    } else if (other.tag == tags::cube) {
        headForWaypoint(*this, jalan, robot.get());
    }
}

void Ai1::onDestroy() {
    // The top-up page serves the customer by destroying it; this pays.
    if (auto* n = notifier(world())) n->notifBocilEpep();
    addMoney(world(), kTopUpPrice);
    playSfx(world(), &SfxManager::sfxUang);
}

eng::Sequence Ai1::firstTopUpWalk() {
    co_await eng::waitSeconds(static_cast<float>(random().range(kFirstTopUpMin, kFirstTopUpMax)));
    headForTopUp();
}

eng::Sequence Ai1::secondRouteChoice() {
    co_await eng::waitSeconds(kSecondChoiceDelay);
    chooseRoute();
}

void Ai1::chooseRoute() {
    // Exactly 1 counts as open; with any other value the walker goes to a waypoint.
    if (buka == 1)
        headForTopUp();
    else
        headForWaypoint(*this, jalan, robot.get());
}

void Ai1::headForTopUp() {
    // Searched anew on every call, so the walk does not rely on a spot found earlier.
    topup = world().findFirstWithTag(tags::topup);
    if (topup)
        headFor(robot.get(), topup->position());
    else
        headForWaypoint(*this, jalan, robot.get());
}

} // namespace game
