// The sync pass: before every step, ray cast and character move the world
// catches up with the scene. A full pass reads every collider and body; the
// passes in between read only their raw inputs and redo just the colliders
// and bodies whose inputs changed, in the same order as a full pass would,
// so Bullet sees exactly the same calls.
#include <unordered_map>

#include "engine/physics/bullet_world.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

/// A trigger on a rigid body follows the body's sleep. Only the step reads
/// a trigger's sleep, so the syncs before ray casts and moves leave it.
bool followsSleep(const ColliderRecord& c) {
    return c.live && !c.inCompound && c.owner && c.owner->rigid && !c.character;
}

/// What a sync records of a collider it has just brought up to date.
void settle(ColliderInputs& in, const ColliderRecord& c) {
    in.settled = true;
    in.followsSleep = followsSleep(c);
}

/// How far ahead the scan asks for the memory it will read.
constexpr size_t kAhead = 6;

} // namespace

void PhysicsWorld::Impl::sync(bool beforeStep) {
    const bool full = registryChanged || scene.structureVersion() != syncedStructure ||
                      moverGeneration != syncedMovers || gravity != syncedGravity;
    syncingForStep = beforeStep;
    world.boundsDue.clear();
    if (full) syncAll();
    else syncChanged(beforeStep);
    syncingForStep = false;
}

void PhysicsWorld::Impl::syncAll() {
    for (auto& b : bodies) b->wanted.clear();
    colliderInputs.resize(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& c = *colliders[i];
        ColliderInputs seen(c.box, c.character, *c.collider->object());
        if (syncCollider(c)) {
            c.childSlot = c.owner->wanted.size();
            c.owner->wanted.push_back(c.child);
        }
        settle(seen, c);
        colliderInputs[i] = seen;
    }
    // Each body's twin: a collider on its own object (products carry both).
    std::unordered_map<const SceneObject*, int> colliderOn;
    for (size_t i = colliders.size(); i-- > 0;) colliderOn[colliders[i]->collider->object()] = static_cast<int>(i);
    poseHeld.assign(colliders.size(), 0);
    bodyInputs.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyRecord& b = *bodies[i];
        b.index = i;
        b.restack = false;
        bodyInputs[i] = {};
        if (!b.rigid) continue;   // a character's capsule is synced as a collider
        BodyInputs seen(*b.rigid);
        syncBody(b);
        seen.settled = true;
        auto twin = colliderOn.find(b.rigid->object());
        seen.twin = twin == colliderOn.end() ? -1 : twin->second;
        bodyInputs[i] = seen;
    }
    registryChanged = false;
    syncedStructure = scene.structureVersion();
    syncedMovers = moverGeneration;
    syncedActivation = scene.activationVersion();
    syncedGravity = gravity;
}

void PhysicsWorld::Impl::syncChanged(bool beforeStep) {
    // Shown states are read only when something was shown or hidden.
    const bool readShown = scene.activationVersion() != syncedActivation;
    syncedActivation = scene.activationVersion();
    bool restack = false;
    for (size_t i = 0; i < colliderInputs.size(); ++i) {
        ColliderInputs& seen = colliderInputs[i];
        if (i + kAhead < colliderInputs.size()) {
            // The objects and components lie all over the heap: ask for them early.
            const ColliderInputs& next = colliderInputs[i + kAhead];
            __builtin_prefetch(&next.object->localPosition());
            __builtin_prefetch(next.box);
        }
        const bool held = seen.settled && seen.holds(readShown);
        poseHeld[i] = held;
        if (held) {
            if (beforeStep && seen.followsSleep) followBodySleep(*colliders[i]);
            continue;
        }
        ColliderRecord& c = *colliders[i];
        BodyRecord* was = c.inCompound ? c.owner : nullptr;
        BodyRecord* is = syncCollider(c) ? c.owner : nullptr;
        // A body whose child changed is synced too, so that it sees its new shape.
        if (was) bodyInputs[was->index].settled = false;
        if (is) bodyInputs[is->index].settled = false;
        if (is && is == was) {
            is->wanted[c.childSlot] = c.child;
        } else if (was || is) {
            if (was) was->restack = true;
            if (is) is->restack = true;
            restack = true;
        }
        seen = ColliderInputs(c.box, c.character, *c.collider->object());
        settle(seen, c);
    }
    if (restack) restackChildren();
    for (size_t i = 0; i < bodyInputs.size(); ++i) {
        BodyInputs& seen = bodyInputs[i];
        if (i + kAhead < bodyInputs.size()) __builtin_prefetch(bodyInputs[i + kAhead].rigid);
        if (!seen.rigid) continue;
        // Records are read at every pass (or found unchanged), so a body's
        // pose holds whenever its twin's did in this pass.
        const bool poseKnown = seen.twin >= 0 && poseHeld[static_cast<size_t>(seen.twin)];
        if (seen.settled && !seen.rigid->pending_.value.any &&
            (poseKnown ? seen.settingsHold(readShown) : seen.holds(readShown)))
            continue;
        syncBody(*bodies[i]);
        const int twin = seen.twin;
        seen = BodyInputs(*seen.rigid);
        seen.settled = true;
        seen.twin = twin;
    }
}

void PhysicsWorld::Impl::restackChildren() {
    for (auto& b : bodies)
        if (b->restack) b->wanted.clear();
    for (auto& rec : colliders) {
        ColliderRecord& c = *rec;
        if (!c.inCompound || !c.owner || !c.owner->restack) continue;
        c.childSlot = c.owner->wanted.size();
        c.owner->wanted.push_back(c.child);
    }
    for (auto& b : bodies) b->restack = false;
}

} // namespace eng
