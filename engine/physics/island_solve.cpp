// What makes an island: dynamic bodies that touch. Bullet joins every two
// bodies whose broadphase bounds overlap, and those bounds are padded: goods
// standing a hand's width apart on a shelf, and goods on the board above,
// made one island, so that one good put down or knocked kept all of them
// awake and solved until it came to rest, and none could sleep before it.
// Bodies with no contact point between them share no constraint either: each
// one's solve is the same alone, only its sleep is its own. A body that
// comes to touch a sleeper joins it in the step their contact first shows,
// waking it as the island's rule does, before anything is solved.
#include <algorithm>

#include "engine/physics/bullet_world.hpp"

namespace eng::physics {

int DynamicsWorld::islandPlace(const btCollisionObject* obj) const {
    const int tag = obj->getIslandTag();
    const bool ours = tag >= 0 && static_cast<size_t>(tag) < islandBodies_.size() &&
                      islandBodies_[static_cast<size_t>(tag)] == obj;
    return ours ? tag : -1;
}

void DynamicsWorld::joinTouching() {
    // The contact points of a pair with an awake side were found in this
    // step's tests; a pair of two sleepers keeps its last ones, so a chain of
    // sleepers resting on each other still joins whatever touches one of them.
    btDispatcher* dispatcher = getDispatcher();
    const int count = dispatcher->getNumManifolds();
    btPersistentManifold* const* manifolds = count ? dispatcher->getInternalManifoldPointer() : nullptr;
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = manifolds[i];
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!o0->mergesSimulationIslands() || !o1->mergesSimulationIslands()) continue;
        const int t0 = islandPlace(o0), t1 = islandPlace(o1);
        if (t0 < 0 || t1 < 0) continue;
        int r0 = findRoot(t0), r1 = findRoot(t1);
        if (r0 == r1) continue;
        // The smaller place becomes the root, so an island's root is its first body.
        if (r0 > r1) std::swap(r0, r1);
        parent_[static_cast<size_t>(r1)] = r0;
    }
}

// --- rest ------------------------------------------------------------------------

namespace {
/// Far below the sleep thresholds: a good standing on a board after the
/// solve, not one sliding, rolling or at the top of a bounce for a step.
constexpr btScalar kStillSpeed = 0.01f;        // units per second
constexpr btScalar kStillTurn = 0.02f;         // radians per second
constexpr btScalar kStillRestRate = 4;         // a still second counts as this many at rest
} // namespace

void DynamicsWorld::countStillness(btRigidBody& body, btScalar timeStep) {
    // Bullet counts any body slower than its sleep thresholds as at rest and
    // puts it to sleep after two seconds of it (gDeactivationTime), so that
    // a good put down on a shelf stood awake, solved and tested every step,
    // for two seconds after it stopped. One that stands truly still gets
    // there sooner; anything touched, pushed or moved starts again from zero
    // as before, and what only slows down still takes the full time.
    const int state = body.getActivationState();
    if (state == ISLAND_SLEEPING || state == DISABLE_DEACTIVATION || body.isStaticOrKinematicObject()) return;
    if (body.getDeactivationTime() == 0) return;   // not slow enough this step
    if (body.getLinearVelocity().length2() < kStillSpeed * kStillSpeed &&
        body.getAngularVelocity().length2() < kStillTurn * kStillTurn)
        body.setDeactivationTime(body.getDeactivationTime() + (kStillRestRate - 1) * timeStep);
}

} // namespace eng::physics
