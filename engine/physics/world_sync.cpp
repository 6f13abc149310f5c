// The sync pass: before every step, ray cast and character move the world
// catches up with the scene. A full pass reads every collider and body; the
// passes in between visit only the records of the objects the scene lists as
// changed (a transform written, shown or hidden) and of their descendants,
// and the records given pushes or new settings. They redo just the records
// whose inputs changed, in the same order as a full pass would, so Bullet
// sees exactly the same calls.
#include <algorithm>
#include <bit>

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

void mark(std::vector<uint64_t>& marks, uint32_t slot) { marks[slot >> 6] |= uint64_t{1} << (slot & 63); }
bool marked(const std::vector<uint64_t>& marks, uint32_t slot) { return marks[slot >> 6] >> (slot & 63) & 1; }
void unmark(std::vector<uint64_t>& marks, uint32_t slot) { marks[slot >> 6] &= ~(uint64_t{1} << (slot & 63)); }

/// Settings tell their component when they change, and it tells the world
/// (the record is told): a record not told has the settings last read, and
/// only its object's shown state is read again.
template <class Inputs>
bool settingsHeldFor(const Inputs& seen, bool told) {
    return told ? seen.settingsHold(true) : seen.shown == seen.object->activeInHierarchy();
}

/// The local pose of an object without parents: its world pose.
WorldPose rootPose(const RootPose& own) { return {own.position, own.rotation, own.scale}; }

/// The marked slots in order, each once, into `out`; the marks are cleared.
void takeMarked(std::vector<uint64_t>& marks, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t w = 0; w < marks.size(); ++w) {
        for (uint64_t bits = marks[w]; bits; bits &= bits - 1)
            out.push_back(static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
        marks[w] = 0;
    }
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
    // Records coming and going need no full pass: they take new slots and
    // leave theirs empty. Movers that come or go make the records of the
    // colliders below them visited (see revisitBelow).
    const bool full = alwaysFull || registryChanged || scene.watchedStructureVersion() != syncedStructure ||
                      gravity != syncedGravity;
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
    std::erase(colliders, nullptr);
    std::erase(bodies, nullptr);
    emptySlots = 0;
    for (auto& b : bodies) b->wanted.clear();
    colliderInputs.resize(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& c = *colliders[i];
        c.index = i;
        // Read in place: the inputs keep the memory of their parents' poses.
        ColliderInputs& seen = colliderInputs[i];
        seen.read(c.box, c.character, *c.collider->object());
        if (syncCollider(c)) {
            c.childSlot = c.owner->wanted.size();
            c.owner->wanted.push_back(c.child);
        }
        settle(seen, c);
    }
    poseHeld.assign(colliders.size(), 1);
    colliderMarks.assign((colliders.size() + 63) / 64, 0);
    bodyMarks.assign((bodies.size() + 63) / 64, 0);
    collidersTold.assign(colliderMarks.size(), 0);
    bodiesTold.assign(bodyMarks.size(), 0);
    notesUsed = 0;
    noteStamp = nextNoteStamp();
    for (size_t i = 0; i < colliders.size(); ++i) noteRecord(*colliders[i]->collider->object(), static_cast<uint32_t>(i));
    bodyInputs.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyRecord& b = *bodies[i];
        b.index = i;
        b.restack = false;
        BodyInputs& seen = bodyInputs[i];
        if (!b.rigid) {   // a character's capsule is synced as a collider
            seen = {};
            continue;
        }
        seen.read(*b.rigid);
        syncBody(b);
        seen.settled = true;
        seen.twin = firstColliderOn(*b.rigid->object());
        noteRecord(*b.rigid->object(), static_cast<uint32_t>(i) | kBodySlot);
    }
    listSleepFollowers();
    registryChanged = false;
    syncedColliders = colliders.size();
    syncedBodies = bodies.size();
    syncedStructure = scene.watchedStructureVersion();
    syncedActivation = scene.activationVersion();
    syncedGravity = gravity;
}

void PhysicsWorld::Impl::listSleepFollowers() {
    sleepFollowers.clear();
    for (size_t i = 0; i < colliderInputs.size(); ++i)
        if (colliderInputs[i].followsSleep) sleepFollowers.push_back(static_cast<uint32_t>(i));
}

void PhysicsWorld::Impl::noteRecord(const SceneObject& obj, uint32_t slot) {
    recordsOn[noteOf(obj)].slots.push_back(slot);
}

int PhysicsWorld::Impl::firstColliderOn(const SceneObject& obj) const {
    if (obj.physicsNote.stamp != noteStamp) return -1;
    for (uint32_t slot : recordsOn[obj.physicsNote.records].slots)
        if (!(slot & kBodySlot) && colliders[slot]) return static_cast<int>(slot);
    return -1;
}

uint32_t PhysicsWorld::Impl::noteOf(const SceneObject& obj) {
    auto& note = obj.physicsNote;
    if (note.stamp == noteStamp) return note.records;
    const uint32_t made = notesUsed++;
    if (made == recordsOn.size()) recordsOn.emplace_back();
    recordsOn[made].slots.clear();
    recordsOn[made].children.clear();
    note = {noteStamp, made, true};
    if (const SceneObject* p = obj.parent()) {
        const uint32_t up = noteOf(*p);
        recordsOn[up].children.push_back(made);
    }
    return made;
}

void PhysicsWorld::Impl::gatherNote(uint32_t n) {
    const RecordNote& note = recordsOn[n];
    for (uint32_t slot : note.slots) {
        if (slot & kBodySlot) mark(bodyMarks, slot & ~kBodySlot);
        else mark(colliderMarks, slot);
    }
    for (uint32_t child : note.children) gatherNote(child);
}

void PhysicsWorld::Impl::gatherVisits() {
    // Subtrees without records carry an older note (or none).
    for (const SceneObject* obj : scene.changedObjects())
        if (obj && obj->physicsNote.stamp == noteStamp) gatherNote(obj->physicsNote.records);
    for (const BodyRecord* b : bodiesToVisit) {
        mark(bodyMarks, static_cast<uint32_t>(b->index));
        mark(bodiesTold, static_cast<uint32_t>(b->index));
    }
    for (const ColliderRecord* c : collidersToVisit) {
        mark(colliderMarks, static_cast<uint32_t>(c->index));
        mark(collidersTold, static_cast<uint32_t>(c->index));
    }
    takeMarked(colliderMarks, visitColliders);
}

void PhysicsWorld::Impl::syncChanged(bool beforeStep) {
    // Records of objects not listed are known to hold, shown state included.
    syncedActivation = scene.activationVersion();
    takeFresh();
    gatherVisits();
    bool restack = false, followersChanged = false;
    size_t follower = 0;
    // Before a step the triggers on bodies not visited still take on their body's sleep, in order.
    auto followUpTo = [&](uint32_t end) {
        for (; follower < sleepFollowers.size() && sleepFollowers[follower] < end; ++follower)
            if (beforeStep) followBodySleep(*colliders[sleepFollowers[follower]]);
    };
    for (size_t v = 0; v < visitColliders.size(); ++v) {
        const uint32_t i = visitColliders[v];
        followUpTo(i);
        if (follower < sleepFollowers.size() && sleepFollowers[follower] == i) ++follower;
        if (!colliders[i]) continue;   // gone since the last full sync
        ColliderInputs& seen = colliderInputs[i];
        if (v + kAhead < visitColliders.size()) {
            // The objects lie all over the heap: ask for them early.
            const ColliderInputs& next = colliderInputs[visitColliders[v + kAhead]];
            if (next.object) __builtin_prefetch(&next.object->localPosition());
        }
        const bool settingsHeld = seen.settled && settingsHeldFor(seen, marked(collidersTold, i));
        const bool held = settingsHeld && seen.pose.holds(*seen.object);
        poseHeld[i] = held;
        if (held) {
            if (beforeStep && seen.followsSleep) followBodySleep(*colliders[i]);
            continue;
        }
        ColliderRecord& c = *colliders[i];
        if (settingsHeld && seen.pose.rooted) {
            // Only the pose is new (a walker's move): with the shape it has,
            // its own object follows, taking the pose as read and the centre
            // as last placed (the centre held since).
            seen.pose.retakeOwn(*seen.object);
            const WorldPose pose = rootPose(seen.pose.own);
            if (keepsOwnShape(c, pose)) {
                followOwnObject(c, pose, c.lastCenter);
                continue;
            }
        }
        BodyRecord* was = c.inCompound ? c.owner : nullptr;
        BodyRecord* is = syncCollider(c) ? c.owner : nullptr;
        // A body whose child changed is synced too, so that it sees its new shape.
        for (BodyRecord* b : {was, is})
            if (b) {
                bodyInputs[b->index].settled = false;
                mark(bodyMarks, static_cast<uint32_t>(b->index));
            }
        if (is && is == was) {
            is->wanted[c.childSlot] = c.child;
        } else if (is && !was && i >= freshFrom) {
            // A new child comes after every other: its slot is the highest yet.
            c.childSlot = is->wanted.size();
            is->wanted.push_back(c.child);
        } else if (was || is) {
            if (was) was->restack = true;
            if (is) is->restack = true;
            restack = true;
        }
        const bool wasFollowing = seen.followsSleep;
        // Settings that held read the same again: only the pose is new (a walker's move).
        if (settingsHeld) seen.pose.retake(*seen.object);
        else seen.read(c.box, c.character, *c.collider->object());
        settle(seen, c);
        followersChanged |= seen.followsSleep != wasFollowing;
    }
    followUpTo(UINT32_MAX);
    if (followersChanged) reviseFollowers();
    if (restack) restackChildren();
    takeMarked(bodyMarks, visitBodies);
    for (size_t v = 0; v < visitBodies.size(); ++v) {
        const uint32_t i = visitBodies[v];
        BodyInputs& seen = bodyInputs[i];
        if (v + kAhead < visitBodies.size()) __builtin_prefetch(bodyInputs[visitBodies[v + kAhead]].object);
        if (!seen.object) continue;
        // A body's pose holds whenever its twin's did in this pass (a twin
        // not visited held, being on the same object).
        const bool poseKnown = seen.twin >= 0 && poseHeld[static_cast<size_t>(seen.twin)];
        // Settings that held were applied as they are (a change of gravity
        // brings a full pass). A push tells the body as a setting does; one
        // not told has none waiting but on a hidden body, which stays out
        // of the world as it is.
        const bool told = marked(bodiesTold, i);
        const bool settingsHeld = seen.settled && settingsHeldFor(seen, told);
        if (settingsHeld && (!told || !seen.rigid->pending_.value.any) && (poseKnown || seen.pose.holds(*seen.object)))
            continue;
        BodyRecord& b = *bodies[i];
        if (settingsHeld && !told && seen.shown && seen.pose.rooted && b.inWorld() && b.wanted == b.built) {
            // Only the pose is new: the body follows it, without reading its component.
            seen.pose.retakeOwn(*seen.object);
            followTransform(b, rootPose(seen.pose.own));
            continue;
        }
        syncBody(b, settingsHeld);
        if (settingsHeld) seen.pose.retake(*seen.object);
        else seen.read(*seen.rigid);
        seen.settled = true;
    }
    for (uint32_t i : visitColliders) poseHeld[i] = 1;
    for (const BodyRecord* b : bodiesToVisit) unmark(bodiesTold, static_cast<uint32_t>(b->index));
    for (const ColliderRecord* c : collidersToVisit) unmark(collidersTold, static_cast<uint32_t>(c->index));
}

void PhysicsWorld::Impl::restackChildren() {
    for (auto& b : bodies)
        if (b && b->restack) b->wanted.clear();
    for (auto& rec : colliders) {
        if (!rec) continue;
        ColliderRecord& c = *rec;
        if (!c.inCompound || !c.owner || !c.owner->restack) continue;
        c.childSlot = c.owner->wanted.size();
        c.owner->wanted.push_back(c.child);
    }
    for (auto& b : bodies)
        if (b) b->restack = false;
}

void PhysicsWorld::Impl::reviseFollowers() {
    // Only visited records changed; the list stays in slot order.
    std::erase_if(sleepFollowers, [&](uint32_t i) { return !colliderInputs[i].followsSleep; });
    for (uint32_t i : visitColliders) {
        if (!colliderInputs[i].followsSleep) continue;
        auto at = std::lower_bound(sleepFollowers.begin(), sleepFollowers.end(), i);
        if (at == sleepFollowers.end() || *at != i) sleepFollowers.insert(at, i);
    }
}

// --- records coming and going between full syncs ------------------------------------

void PhysicsWorld::Impl::takeFresh() {
    freshFrom = syncedColliders;
    const size_t nc = colliders.size(), nb = bodies.size();
    if (nc == syncedColliders && nb == syncedBodies) return;
    colliderInputs.resize(nc);
    poseHeld.resize(nc, 1);
    colliderMarks.resize((nc + 63) / 64, 0);
    collidersTold.resize(colliderMarks.size(), 0);
    bodyInputs.resize(nb);
    bodyMarks.resize((nb + 63) / 64, 0);
    bodiesTold.resize(bodyMarks.size(), 0);
    // As a full sync notes them: colliders first, then bodies, in slot order.
    for (size_t i = syncedColliders; i < nc; ++i)
        if (const ColliderRecord* c = colliders[i].get()) {
            const SceneObject& obj = *c->collider->object();
            colliderInputs[i].read(c->box, c->character, obj);   // not settled: synced in full
            noteRecord(obj, static_cast<uint32_t>(i));
            mark(colliderMarks, static_cast<uint32_t>(i));
        }
    for (size_t i = syncedBodies; i < nb; ++i) {
        const BodyRecord* b = bodies[i].get();
        if (!b || !b->rigid) continue;   // a character's capsule is synced as a collider
        const SceneObject& obj = *b->rigid->object();
        BodyInputs& seen = bodyInputs[i];
        seen.read(*b->rigid);
        seen.twin = firstColliderOn(obj);
        noteRecord(obj, static_cast<uint32_t>(i) | kBodySlot);
        mark(bodyMarks, static_cast<uint32_t>(i));
    }
    syncedColliders = nc;
    syncedBodies = nb;
}

void PhysicsWorld::Impl::revisit(ColliderRecord& c) {
    if (c.index < colliderInputs.size()) colliderInputs[c.index].settled = false;
    collidersToVisit.push_back(&c);
}

void PhysicsWorld::Impl::revisitBelow(const SceneObject& obj) {
    forEachNotedCollider(obj, [this](ColliderRecord& c) { revisit(c); });
}

void PhysicsWorld::Impl::forEachNotedCollider(const SceneObject& obj, const std::function<void(ColliderRecord&)>& f) {
    // Owners are found along the tree the notes were made of: any change
    // of it where records are brings a full sync.
    if (noteStamp != 0 && obj.physicsNote.stamp == noteStamp) forEachNotedCollider(obj.physicsNote.records, f);
}

void PhysicsWorld::Impl::forEachNotedCollider(uint32_t n, const std::function<void(ColliderRecord&)>& f) {
    for (uint32_t slot : recordsOn[n].slots)
        if (!(slot & kBodySlot) && colliders[slot]) f(*colliders[slot]);
    for (uint32_t child : recordsOn[n].children) forEachNotedCollider(child, f);
}

void PhysicsWorld::Impl::dropChild(BodyRecord& b, const ColliderRecord& c) {
    std::erase_if(b.wanted, [&](const ChildShape& child) { return child.collider == &c; });
    for (size_t k = 0; k < b.wanted.size(); ++k) b.wanted[k].collider->childSlot = k;
    if (b.index < bodyInputs.size()) bodyInputs[b.index].settled = false;
    bodiesToVisit.push_back(&b);
}

namespace {
/// Gaps are closed by a full sync once they make a quarter of the slots.
bool tooManyGaps(size_t empty, size_t slots) { return empty > 64 && empty * 4 > slots; }
} // namespace

void PhysicsWorld::Impl::forgetSlot(const ColliderRecord& c) {
    const size_t i = c.index;
    if (i < colliderInputs.size()) {
        if (colliderInputs[i].followsSleep) std::erase(sleepFollowers, static_cast<uint32_t>(i));
        colliderInputs[i] = {};
        poseHeld[i] = 1;
        // A body on the same object no longer learns its pose from this one.
        const SceneObject& obj = *c.collider->object();
        if (noteStamp != 0 && obj.physicsNote.stamp == noteStamp)
            for (uint32_t slot : recordsOn[obj.physicsNote.records].slots)
                if ((slot & kBodySlot) && bodyInputs[slot & ~kBodySlot].twin == static_cast<int>(i))
                    bodyInputs[slot & ~kBodySlot].twin = -1;
    }
    if (tooManyGaps(++emptySlots, colliders.size() + bodies.size())) registryChanged = true;
}

void PhysicsWorld::Impl::forgetSlot(const BodyRecord& b) {
    if (b.index < bodyInputs.size()) bodyInputs[b.index] = {};
    if (tooManyGaps(++emptySlots, colliders.size() + bodies.size())) registryChanged = true;
}

} // namespace eng
