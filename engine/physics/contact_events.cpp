// Trigger and contact events: the touching pairs after a step, compared with
// those of the step before, delivered to the behaviours of both sides.
#include <algorithm>
#include <climits>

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

/// One event taken before any is delivered, so that handlers that destroy,
/// hide, disable or re-tag things cannot disturb the others.
struct PendingEvent {
    EventKind kind;
    Ref<Collider> colliders[2];
    Ref<SceneObject> objects[2];   ///< the colliders' own objects
    Ref<SceneObject> bodies[2];    ///< the rigid body's object when it is another one
};

PendingEvent snapshot(EventKind kind, const TouchPair& p) {
    PendingEvent e{kind, {}, {}, {}};
    const ColliderRecord* side[2] = {p.a, p.b};
    for (int i = 0; i < 2; ++i) {
        SceneObject* obj = side[i]->collider->object();
        e.colliders[i] = side[i]->collider;
        e.objects[i] = obj;
        if (side[i]->owner && side[i]->owner->rigid) {
            SceneObject* bodyObj = side[i]->owner->rigid->object();
            if (bodyObj != obj) e.bodies[i] = bodyObj;
        }
    }
    return e;
}

/// Both colliders still exist, are enabled and shown.
bool stillTakesPart(const PendingEvent& e) {
    for (int i = 0; i < 2; ++i) {
        Collider* c = e.colliders[i].get();
        SceneObject* o = e.objects[i].get();
        if (!c || !o || !c->enabled || !o->activeInHierarchy()) return false;
    }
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

void deliverTo(const Ref<SceneObject>& recipient, const PendingEvent& e, int otherSide) {
    SceneObject* to = recipient.get();
    if (!to) return;
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& comp : to->components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get())) behaviours.emplace_back(b);
    for (auto& ref : behaviours) {
        if (!stillTakesPart(e)) return;
        Behaviour* b = ref.get();
        SceneObject* other = e.objects[otherSide].get();
        if (b && b->isActiveAndEnabled()) call(*b, e.kind, *other);
    }
}

} // namespace

std::vector<TouchPair> PhysicsWorld::Impl::touchingNow() {
    std::vector<TouchPair> out;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        int last0 = INT_MIN, last1 = INT_MIN;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            // Points of a compound carry the index of the child box they touch.
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.m_index0 == last0 && pt.m_index1 == last1) continue;
            last0 = pt.m_index0;
            last1 = pt.m_index1;
            ColliderRecord* a = colliderOf(o0, pt.m_index0);
            ColliderRecord* b = colliderOf(o1, pt.m_index1);
            if (!a || !b || a == b || !a->live || !b->live) continue;
            const bool trigger = a->trigger || b->trigger;
            if (!reported(*a, *b, trigger)) continue;
            if (a->order > b->order) std::swap(a, b);
            out.push_back({a->order, b->order, a, b, trigger});
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(), [](auto& x, auto& y) { return x.sameColliders(y); }), out.end());
    return out;
}

void PhysicsWorld::Impl::deliverEvents(const std::vector<TouchPair>& before, const std::vector<TouchPair>& now) {
    // Walk both sorted lists together: new pairs begin, kept trigger pairs
    // stay, lost pairs end. Pairs forgotten during the sync (a collider
    // disabled, hidden or destroyed) are in neither and send nothing.
    std::vector<PendingEvent> events;
    auto starts = [](const TouchPair& p) { return p.trigger ? EventKind::Enter : EventKind::Begin; };
    auto ends = [](const TouchPair& p) { return p.trigger ? EventKind::Leave : EventKind::End; };
    size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i] < now[j])) {
            events.push_back(snapshot(ends(before[i]), before[i]));
            ++i;
        } else if (i == before.size() || now[j] < before[i]) {
            events.push_back(snapshot(starts(now[j]), now[j]));
            ++j;
        } else {
            if (before[i].trigger != now[j].trigger) {
                events.push_back(snapshot(ends(before[i]), before[i]));
                events.push_back(snapshot(starts(now[j]), now[j]));
            } else if (now[j].trigger) {
                events.push_back(snapshot(EventKind::Stay, now[j]));
            }
            ++i;
            ++j;
        }
    }
    for (const PendingEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            deliverTo(e.objects[side], e, 1 - side);
            deliverTo(e.bodies[side], e, 1 - side);
        }
    }
}

} // namespace eng
