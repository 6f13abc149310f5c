// Trigger and contact events: the touching pairs after a step, compared with
// those of the step before, delivered to the behaviours of both sides.
#include <algorithm>
#include <climits>
#include <iterator>

#include "engine/physics/bullet_world.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

bool movesOnItsOwn(const ColliderRecord& c) { return c.owner && c.owner->dynamic(); }

/// Whether a touching pair makes events at all: a trigger needs something
/// that moves (a body or a character) on one side, a contact needs a dynamic
/// body on one side.
bool reported(const ColliderRecord& a, const ColliderRecord& b, bool trigger) {
    if (trigger) return a.owner || b.owner;
    return movesOnItsOwn(a) || movesOnItsOwn(b);
}

enum class EventKind { Enter, Stay, Leave, Begin, End };

uint32_t hookOf(EventKind kind) {
    switch (kind) {
    case EventKind::Enter: return kHookTriggerEnter;
    case EventKind::Stay: return kHookTriggerStay;
    case EventKind::Leave: return kHookTriggerLeave;
    case EventKind::Begin: return kHookContactBegin;
    case EventKind::End: return kHookContactEnd;
    }
    return 0;
}

/// One event taken before any is delivered, so that handlers that destroy,
/// hide, disable or re-tag things cannot disturb the others. Plain pointers
/// do: nothing is freed before the end of the frame.
struct PendingEvent {
    EventKind kind;
    Collider* colliders[2];
    SceneObject* objects[2];      ///< the colliders' own objects
    SceneObject* bodies[2];       ///< the rigid body's object when it is another one
    Listeners* listeners[2][2];   ///< of each side's own object and body object
};

PendingEvent snapshot(EventKind kind, const TouchPair& p) {
    PendingEvent e{kind, {}, {}, {}, {}};
    ColliderRecord* side[2] = {p.a, p.b};
    for (int i = 0; i < 2; ++i) {
        SceneObject* obj = side[i]->collider->object();
        e.colliders[i] = side[i]->collider;
        e.objects[i] = obj;
        e.listeners[i][0] = &side[i]->listeners;
        if (side[i]->owner && side[i]->owner->rigid) {
            SceneObject* bodyObj = side[i]->owner->rigid->object();
            if (bodyObj != obj) {
                e.bodies[i] = bodyObj;
                e.listeners[i][1] = &side[i]->owner->listeners;
            }
        }
    }
    return e;
}

/// Both colliders are still enabled and shown.
bool stillTakesPart(const PendingEvent& e) {
    for (int i = 0; i < 2; ++i)
        if (!e.colliders[i]->enabled || !e.objects[i]->activeInHierarchy()) return false;
    return true;
}

void call(Behaviour& b, EventKind kind, SceneObject& other) {
    switch (kind) {
    case EventKind::Enter: b.onTriggerEnter(other); break;
    case EventKind::Stay: b.onTriggerStay(other); break;
    case EventKind::Leave: b.onTriggerLeave(other); break;
    case EventKind::Begin: b.onContactBegin(other); break;
    case EventKind::End: b.onContactEnd(other); break;
    }
}

/// Whether the behaviours on `to` may have a step for this event; most
/// events reach no one (a walker's volume in another's hears no stays).
inline bool mayHear(const SceneObject* to, const Listeners* listeners, uint64_t structure, uint32_t hook) {
    return to && (listeners->structure != structure || (listeners->hooks & hook));
}

void deliverTo(SceneObject* to, Listeners* listeners, uint64_t structure, const PendingEvent& e, int otherSide) {
    listeners->refresh(*to, structure);
    const uint32_t hook = hookOf(e.kind);
    if (!(listeners->hooks & hook)) return;
    // Behaviours that leave this step empty are passed over; they would do nothing.
    for (Behaviour* b : listeners->behaviours) {
        if (!(b->hooks() & hook)) continue;
        if (!stillTakesPart(e)) return;
        if (b->isActiveAndEnabled()) call(*b, e.kind, *e.objects[otherSide]);
    }
}

} // namespace

namespace physics {

void Listeners::refresh(const SceneObject& obj, uint64_t structureVersion) {
    if (structure == structureVersion) return;
    structure = structureVersion;
    behaviours.clear();
    hooks = 0;
    for (auto& comp : obj.components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get())) {
            behaviours.push_back(b);
            hooks |= b->hooks();
        }
}

} // namespace physics

namespace {

/// Adds the touching pairs of one contact manifold that make events.
void readManifold(const btPersistentManifold& m, std::vector<TouchPair>& out) {
    const int points = m.getNumContacts();
    if (points == 0) return;
    const btCollisionObject* o0 = m.getBody0();
    const btCollisionObject* o1 = m.getBody1();
    auto add = [&](ColliderRecord* a, ColliderRecord* b) {
        if (!a || !b || a == b || !a->live || !b->live) return;
        const bool trigger = a->trigger || b->trigger;
        if (!reported(*a, *b, trigger)) return;
        if (a->order > b->order) std::swap(a, b);
        out.push_back({TouchPair::keyOf(a->order, b->order), a, b, {o0, o1}, trigger});
    };
    // Between two objects of one collider each, every point names the same
    // pair: the points themselves need not be read.
    if (singleCollider(o0) && singleCollider(o1)) {
        add(colliderOf(o0, -1), colliderOf(o1, -1));
        return;
    }
    int last0 = INT_MIN, last1 = INT_MIN;
    for (int j = 0; j < points; ++j) {
        // Points of a compound carry the index of the child box they touch.
        const btManifoldPoint& pt = m.getContactPoint(j);
        if (pt.m_index0 == last0 && pt.m_index1 == last1) continue;
        last0 = pt.m_index0;
        last1 = pt.m_index1;
        add(colliderOf(o0, pt.m_index0), colliderOf(o1, pt.m_index1));
    }
}

void sortAndMerge(std::vector<TouchPair>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](auto& x, auto& y) { return x.sameColliders(y); }),
                pairs.end());
}

bool samePairs(const std::vector<TouchPair>& x, const std::vector<TouchPair>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const TouchPair& p, const TouchPair& q) { return p.key == q.key && p.trigger == q.trigger; });
}

} // namespace

std::vector<TouchPair> PhysicsWorld::Impl::readAllTouchingPairs() {
    std::vector<TouchPair> out;
    out.reserve(touchingCount() + 16);
    const int count = dispatcher.getNumManifolds();
    btPersistentManifold** all = count ? dispatcher.getInternalManifoldPointer() : nullptr;
    for (int i = 0; i < count; ++i) readManifold(*all[i], out);
    sortAndMerge(out);
    return out;
}

namespace {

/// The events of one step, in the order of their pairs, each taken before
/// any is delivered.
struct StepEvents {
    std::vector<PendingEvent> list;
    void began(const TouchPair& p) { list.push_back(snapshot(p.trigger ? EventKind::Enter : EventKind::Begin, p)); }
    void ended(const TouchPair& p) { list.push_back(snapshot(p.trigger ? EventKind::Leave : EventKind::End, p)); }
    /// A pair that touched then and touches now.
    void held(const TouchPair& was, const TouchPair& is) {
        if (was.trigger != is.trigger) {
            ended(was);
            began(is);
        } else if (is.trigger) {
            list.push_back(snapshot(EventKind::Stay, is));
        }
    }
    /// Both sorted lists walked together: new pairs begin, kept ones hold,
    /// lost ones end. Pairs forgotten during the sync (a collider disabled,
    /// hidden or destroyed) are in neither and send nothing.
    void compare(const std::vector<TouchPair>& before, const std::vector<TouchPair>& now) {
        size_t i = 0, j = 0;
        while (i < before.size() || j < now.size()) {
            if (j == now.size() || (i < before.size() && before[i] < now[j])) ended(before[i++]);
            else if (i == before.size() || now[j] < before[i]) began(now[j++]);
            else held(before[i++], now[j++]);
        }
    }
};

/// Both sorted lists as one, sorted.
void mergeInto(const std::vector<TouchPair>& x, const std::vector<TouchPair>& y, std::vector<TouchPair>& out) {
    out.clear();
    out.reserve(x.size() + y.size());
    std::merge(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(out));
}

/// Takes the resting pairs whose manifolds may have changed out of
/// `resting` into `revived`, sorted: those of a woken side, and those of a
/// side that lost a manifold where their own broadphase pair lost its
/// algorithm (or went).
void reviveStirred(const PairDispatcher& dispatcher, btOverlappingPairCache& cache, RestingPairs& resting,
                   std::vector<TouchPair>& revived) {
    revived.clear();
    if (resting.empty()) return;
    for (const btCollisionObject* obj : dispatcher.woken) resting.takeOf(obj, revived);
    auto lostManifold = [&](const TouchPair& p) {
        auto* h0 = const_cast<btBroadphaseProxy*>(p.objects[0]->getBroadphaseHandle());
        auto* h1 = const_cast<btBroadphaseProxy*>(p.objects[1]->getBroadphaseHandle());
        const btBroadphasePair* pair = h0 && h1 ? cache.findPair(h0, h1) : nullptr;
        return !pair || !pair->m_algorithm;
    };
    for (const btCollisionObject* obj : dispatcher.bereft) resting.takeOfIf(obj, revived, lostManifold);
    std::sort(revived.begin(), revived.end());
}

/// The touching pairs after this step, `before` holding those after the
/// last, with the events of the change. Only the manifolds of pairs tested
/// in this step can have changed (or gone): the pairs read from them are
/// fresh, and every other pair of the last step is kept without being looked
/// at, unless its manifold went. In a shop full of sleeping goods that leaves
/// the few pairs near something awake. The events come out of the same walk
/// that merges the two, in the order a comparison of the whole lists gives.
/// Kept solid pairs with neither side tested go to the resting pairs, which
/// the walk passes over until a side is stirred; a resting pair would make
/// no event (a held solid pair makes none), so the order is the same.
void touchingNow(PhysicsWorld::Impl& w, const std::vector<TouchPair>& lastLive, std::vector<TouchPair>& out, StepEvents& events) {
    PairDispatcher& dispatcher = w.dispatcher;
    RestingPairs& resting = w.resting;
    std::vector<TouchPair>& scratch = w.mergedPairs;
    btOverlappingPairCache* cache = w.world.getPairCache();
    if (dispatcher.readAll) {
        dispatcher.nextRound();
        std::vector<TouchPair>& all = w.revivedPairs;
        all.clear();
        resting.takeAll(all);
        std::sort(all.begin(), all.end());
        mergeInto(lastLive, all, scratch);
        out = w.readAllTouchingPairs();
        events.compare(scratch, out);
        return;
    }
    reviveStirred(dispatcher, *cache, resting, w.revivedPairs);
    const std::vector<TouchPair>* beforeList = &lastLive;
    if (!w.revivedPairs.empty()) {
        mergeInto(lastLive, w.revivedPairs, scratch);
        beforeList = &scratch;
    }
    const std::vector<TouchPair>& before = *beforeList;

    std::vector<TouchPair>& fresh = w.freshPairs;
    fresh.clear();
    for (const btPersistentManifold* tested : dispatcher.testedManifolds) readManifold(*tested, fresh);
    sortAndMerge(fresh);

    // A kept pair's manifold was not tested (neither side was awake in the
    // tests). It is the same manifold as after the last step unless one went
    // between its objects: then their broadphase pair holds a new algorithm
    // or none, and a new one would have been tested. A fresh pair has a
    // tested side, so it is never one of the kept.
    const int round = dispatcher.round;
    auto untouched = [&](const TouchPair& p) {
        const btCollisionObject* o0 = p.objects[0];
        const btCollisionObject* o1 = p.objects[1];
        return o0->getUserIndex2() != round && o1->getUserIndex2() != round && o0->getUserIndex3() != round &&
               o1->getUserIndex3() != round;
    };
    auto kept = [&](const TouchPair& p) {
        const btCollisionObject* o0 = p.objects[0];
        const btCollisionObject* o1 = p.objects[1];
        if (o0->getUserIndex2() == round || o1->getUserIndex2() == round) return false;   // tested: in fresh
        auto* h0 = const_cast<btBroadphaseProxy*>(o0->getBroadphaseHandle());
        auto* h1 = const_cast<btBroadphaseProxy*>(o1->getBroadphaseHandle());
        const btBroadphasePair* pair = h0 && h1 ? cache->findPair(h0, h1) : nullptr;
        return pair && pair->m_algorithm;
    };
    out.clear();
    out.reserve(before.size() + fresh.size());
    size_t f = 0;
    for (const TouchPair& p : before) {
        for (; f < fresh.size() && fresh[f] < p; ++f) {
            out.push_back(fresh[f]);
            events.began(fresh[f]);
        }
        if (f < fresh.size() && fresh[f].sameColliders(p)) {
            out.push_back(fresh[f]);
            events.held(p, fresh[f++]);
        } else if (untouched(p)) {
            if (p.trigger) {
                out.push_back(p);
                events.held(p, p);
            } else {
                resting.add(p);
            }
        } else if (kept(p)) {
            out.push_back(p);
            events.held(p, p);
        } else {
            events.ended(p);
        }
    }
    for (; f < fresh.size(); ++f) {
        out.push_back(fresh[f]);
        events.began(fresh[f]);
    }
    dispatcher.nextRound();
    if (w.checkTouching) {
        std::vector<TouchPair> all(resting.all());
        std::sort(all.begin(), all.end());
        mergeInto(out, all, scratch);
        if (!samePairs(scratch, w.readAllTouchingPairs())) ++w.touchingMismatches;
    }
}

} // namespace

void PhysicsWorld::Impl::refreshTouchingPairs() {
    StepEvents events;
    events.list.reserve(pairs.size() / 4 + 8);
    // The two lists take turns, so that neither is allocated anew each step.
    pairsBefore.swap(pairs);
    touchingNow(*this, pairsBefore, pairs, events);
    for (const PendingEvent& e : events.list) {
        const uint32_t hook = hookOf(e.kind);
        for (int side = 0; side < 2; ++side) {
            // Each delivery reads the structure anew: a handler may have changed it.
            if (mayHear(e.objects[side], e.listeners[side][0], scene.structureVersion(), hook))
                deliverTo(e.objects[side], e.listeners[side][0], scene.structureVersion(), e, 1 - side);
            if (mayHear(e.bodies[side], e.listeners[side][1], scene.structureVersion(), hook))
                deliverTo(e.bodies[side], e.listeners[side][1], scene.structureVersion(), e, 1 - side);
        }
    }
}

void PhysicsWorld::checkTouchingPairs(bool on) { impl_->checkTouching = impl_->pairCache.checkNotes = on; }
int64_t PhysicsWorld::touchingPairMismatches() const { return impl_->touchingMismatches + impl_->pairCache.noteMismatches; }

} // namespace eng
