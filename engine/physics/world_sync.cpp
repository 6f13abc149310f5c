// The sync pass: before every step, ray cast and character move the world
// catches up with the scene. A full pass reads every collider and body; the
// passes in between visit only the records of the objects the scene lists as
// changed (a transform written, shown or hidden) and of their descendants,
// and the records given pushes or new settings. They redo just the records
// whose inputs changed, in the same order as a full pass would, so Bullet
// sees exactly the same calls.
#include <algorithm>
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

void sortUnique(std::vector<uint32_t>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

/// How far ahead the scan asks for the memory it will read.
constexpr size_t kAhead = 6;

/// Every full sync of every world leaves notes of its own.
uint64_t nextNoteStamp() {
    static uint64_t last = 0;
    return ++last;
}

} // namespace

void PhysicsWorld::Impl::sync(bool beforeStep) {
    const bool full = alwaysFull || registryChanged || scene.watchedStructureVersion() != syncedStructure ||
                      moverGeneration != syncedMovers || gravity != syncedGravity;
    syncingForStep = beforeStep;
    world.boundsDue.clear();
    if (full) syncAll();
    else syncChanged(beforeStep);
    scene.clearChangedObjects();
    bodiesToVisit.clear();
    collidersToVisit.clear();
    syncingForStep = false;
}

void PhysicsWorld::setFullSyncs(bool always) { impl_->alwaysFull = always; }

void PhysicsWorld::Impl::syncAll() {
    for (auto& b : bodies) b->wanted.clear();
    colliderInputs.resize(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& c = *colliders[i];
        c.index = i;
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
    poseHeld.assign(colliders.size(), 1);
    recordsOn.clear();
    noteStamp = nextNoteStamp();
    for (size_t i = 0; i < colliders.size(); ++i) noteRecord(*colliders[i]->collider->object(), static_cast<uint32_t>(i));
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
        noteRecord(*b.rigid->object(), static_cast<uint32_t>(i) | kBodySlot);
    }
    listSleepFollowers();
    registryChanged = false;
    syncedStructure = scene.watchedStructureVersion();
    syncedMovers = moverGeneration;
    syncedActivation = scene.activationVersion();
    syncedGravity = gravity;
}

void PhysicsWorld::Impl::listSleepFollowers() {
    sleepFollowers.clear();
    for (size_t i = 0; i < colliderInputs.size(); ++i)
        if (colliderInputs[i].followsSleep) sleepFollowers.push_back(static_cast<uint32_t>(i));
}

void PhysicsWorld::Impl::noteRecord(const SceneObject& obj, uint32_t slot) {
    auto& note = obj.physicsNote;
    if (note.stamp != noteStamp || note.records == UINT32_MAX) {
        if (note.stamp != noteStamp)
            for (const SceneObject* p = obj.parent(); p && p->physicsNote.stamp != noteStamp; p = p->parent())
                p->physicsNote = {noteStamp, UINT32_MAX, true};
        note = {noteStamp, static_cast<uint32_t>(recordsOn.size()), true};
        recordsOn.emplace_back();
    }
    recordsOn[note.records].push_back(slot);
}

void PhysicsWorld::Impl::gatherSubtree(const SceneObject& obj) {
    // Subtrees without records carry an older note (or none).
    if (obj.physicsNote.stamp != noteStamp) return;
    if (obj.physicsNote.records != UINT32_MAX)
        for (uint32_t slot : recordsOn[obj.physicsNote.records]) {
            if (slot & kBodySlot) visitBodies.push_back(slot & ~kBodySlot);
            else visitColliders.push_back(slot);
        }
    for (const auto& child : obj.children()) gatherSubtree(*child);
}

void PhysicsWorld::Impl::gatherVisits() {
    visitColliders.clear();
    visitBodies.clear();
    for (const SceneObject* obj : scene.changedObjects())
        if (obj) gatherSubtree(*obj);
    for (const BodyRecord* b : bodiesToVisit) visitBodies.push_back(static_cast<uint32_t>(b->index));
    for (const ColliderRecord* c : collidersToVisit) visitColliders.push_back(static_cast<uint32_t>(c->index));
    sortUnique(visitColliders);
    sortUnique(visitBodies);
}

void PhysicsWorld::Impl::syncChanged(bool beforeStep) {
    // Records of objects not listed are known to hold, shown state included.
    syncedActivation = scene.activationVersion();
    gatherVisits();
    bool restack = false, followersChanged = false;
    size_t follower = 0;
    // Before a step the triggers on bodies not visited still take on their body's sleep, in order.
    auto followUpTo = [&](uint32_t end) {
        for (; follower < sleepFollowers.size() && sleepFollowers[follower] < end; ++follower)
            if (beforeStep) followBodySleep(*colliders[sleepFollowers[follower]]);
    };
    const size_t visitedBodies = visitBodies.size();
    for (size_t v = 0; v < visitColliders.size(); ++v) {
        const uint32_t i = visitColliders[v];
        followUpTo(i);
        if (follower < sleepFollowers.size() && sleepFollowers[follower] == i) ++follower;
        ColliderInputs& seen = colliderInputs[i];
        if (v + kAhead < visitColliders.size()) {
            // The objects and components lie all over the heap: ask for them early.
            const ColliderInputs& next = colliderInputs[visitColliders[v + kAhead]];
            __builtin_prefetch(&next.object->localPosition());
            __builtin_prefetch(next.box);
        }
        const bool held = seen.settled && seen.holds(true);
        poseHeld[i] = held;
        if (held) {
            if (beforeStep && seen.followsSleep) followBodySleep(*colliders[i]);
            continue;
        }
        ColliderRecord& c = *colliders[i];
        BodyRecord* was = c.inCompound ? c.owner : nullptr;
        BodyRecord* is = syncCollider(c) ? c.owner : nullptr;
        // A body whose child changed is synced too, so that it sees its new shape.
        for (BodyRecord* b : {was, is})
            if (b) {
                bodyInputs[b->index].settled = false;
                visitBodies.push_back(static_cast<uint32_t>(b->index));
            }
        if (is && is == was) {
            is->wanted[c.childSlot] = c.child;
        } else if (was || is) {
            if (was) was->restack = true;
            if (is) is->restack = true;
            restack = true;
        }
        const bool wasFollowing = seen.followsSleep;
        seen = ColliderInputs(c.box, c.character, *c.collider->object());
        settle(seen, c);
        followersChanged |= seen.followsSleep != wasFollowing;
    }
    followUpTo(UINT32_MAX);
    if (followersChanged) listSleepFollowers();
    if (restack) restackChildren();
    if (visitBodies.size() != visitedBodies) sortUnique(visitBodies);
    for (size_t v = 0; v < visitBodies.size(); ++v) {
        BodyInputs& seen = bodyInputs[visitBodies[v]];
        if (v + kAhead < visitBodies.size()) __builtin_prefetch(bodyInputs[visitBodies[v + kAhead]].rigid);
        if (!seen.rigid) continue;
        // A body's pose holds whenever its twin's did in this pass (a twin
        // not visited held, being on the same object).
        const bool poseKnown = seen.twin >= 0 && poseHeld[static_cast<size_t>(seen.twin)];
        if (seen.settled && !seen.rigid->pending_.value.any &&
            (poseKnown ? seen.settingsHold(true) : seen.holds(true)))
            continue;
        syncBody(*bodies[visitBodies[v]]);
        const int twin = seen.twin;
        seen = BodyInputs(*seen.rigid);
        seen.settled = true;
        seen.twin = twin;
    }
    for (uint32_t i : visitColliders) poseHeld[i] = 1;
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
