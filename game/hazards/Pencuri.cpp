/*
 * Chooses a new destination from the tag of whatever the walker touches. A shelf, or a target
 * chosen at a waypoint, also starts a timed turn to a waypoint. Nothing here cancels such a turn,
 * so an earlier one can still redirect a later walk.
 */
#include "game/hazards/Pencuri.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Pencuri>("Pencuri");

void Pencuri::onCreate() {
    anim = object()->get<eng::Animator>();
    robot = object()->get<eng::NavAgent>();
    ngakakKecurianSFX = object()->get<eng::AudioSource>();
}

void Pencuri::onFirstFrame() { headForWaypoint(); }

void Pencuri::onTriggerEnter(eng::SceneObject& other) {
    const std::string& tag = other.tag;
    if (tag == tags::produk || tag == tags::out) {
        steal(other);
    } else if (tag == tags::rak) {
        headForWaypoint();
        startSequence(waypointAfter(kShelfTurnAway));
    } else if (tag == tags::Player) {
        headForWaypoint();   // caught in the act: it flees, nothing is lost
    } else if (tag == tags::pointLuar) {
        chooseTarget();
        startSequence(waypointAfter(kTargetTime));
    }
}

void Pencuri::steal(eng::SceneObject& product) {
    // A product already on its way out is skipped, so a second contact cannot replay the laugh.
    if (product.pendingDestroy()) return;
    headForWaypoint();
    // Retagged before it goes: a product pays only while tagged "produk".
    product.tag = tags::out;
    if (ngakakKecurianSFX) ngakakKecurianSFX->play();
    world().destroy(&product);
}

void Pencuri::chooseTarget() {
    // Both ends are included: 0 seeks a loose product, 4 a shelved one, and 1, 2, 3 and 5 a
    // waypoint, 4 chances in 6.
    const int k = random().range(0, 5);
    if (k == 0) headForTagOrWaypoint(tags::out);
    else if (k == 4) headForTagOrWaypoint(tags::produk);
    else headForWaypoint();
}

void Pencuri::headForTagOrWaypoint(const char* tag) {
    if (!headForRandom(*this, tag, produk, robot.get())) headForWaypoint();
}

void Pencuri::headForWaypoint() { game::headForWaypoint(*this, jalan, robot.get()); }

eng::Sequence Pencuri::waypointAfter(float seconds) {
    co_await eng::waitSeconds(seconds);
    headForWaypoint();
}

} // namespace game
