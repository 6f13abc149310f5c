// Registration of colliders and keeping each one's Bullet object in step with
// its component and transform.
#include <algorithm>

#include "engine/physics/bullet_world.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

constexpr float kWakeMargin = 0.05f;

Vec3 halfExtentsOf(const BoxCollider& box, const WorldPose& pose) {
    return glm::abs(box.size * pose.scale) * 0.5f;
}

/// What the capsule's shape is built from, in the slot boxes use for half extents.
Vec3 capsuleSignature(const CharacterController& cc) {
    float r = std::max(cc.radius.get(), 0.01f);
    return {r, std::max(cc.height.get(), 2 * r), 0};
}

} // namespace

// --- registration ------------------------------------------------------------------

void PhysicsWorld::Impl::addCollider(Collider& c) {
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->box = dynamic_cast<BoxCollider*>(&c);
    rec->character = dynamic_cast<CharacterController*>(&c);
    rec->order = nextOrder++;
    rec->index = colliders.size();
    c.link_.record = rec.get();
    colliders.push_back(std::move(rec));
}

void PhysicsWorld::Impl::removeCollider(Collider& c) {
    auto* rec = static_cast<ColliderRecord*>(c.link_.record);
    c.link_.record = nullptr;
    if (!rec) return;
    BodyRecord* body = rec->inCompound ? rec->owner : nullptr;
    detachCollider(*rec);
    if (rec->ownObjectInWorld()) world.removeCollisionObject(rec->object.get());
    std::erase(collidersToVisit, rec);
    if (body) dropChild(*body, *rec);
    forgetSlot(*rec);
    colliders[rec->index].reset();
}

void PhysicsWorld::Impl::addCharacter(CharacterController& cc) {
    addCollider(cc);
    auto rec = std::make_unique<BodyRecord>();
    rec->character = &cc;
    rec->capsule = static_cast<ColliderRecord*>(cc.link_.record);
    rec->capsule->owner = rec.get();
    rec->index = bodies.size();
    bodies.push_back(std::move(rec));
    ++moverGeneration;
    revisitBelow(*cc.object());
}

void PhysicsWorld::Impl::removeCharacter(CharacterController& cc) {
    auto* capsule = static_cast<ColliderRecord*>(cc.link_.record);
    BodyRecord* mover = capsule ? capsule->owner : nullptr;
    // Colliders that moved with the character are static until the next sync.
    if (mover) forEachNotedCollider(*cc.object(), [&](ColliderRecord& c) {
        if (c.owner != mover || &c == capsule) return;
        detachCollider(c);
        c.owner = nullptr;
        revisit(c);
    });
    removeCollider(cc);
    if (mover) forgetSlot(*mover);
    if (mover) bodies[mover->index].reset();
    ++moverGeneration;
}

// --- keeping colliders in step -----------------------------------------------------

BodyRecord* PhysicsWorld::Impl::moverFor(const SceneObject& obj) const {
    // The nearest rigid body above wins; a character carries what has no body.
    BodyRecord* character = nullptr;
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        for (auto& comp : o->components()) {
            const Component::MoverKind kind = comp->moverKind();
            if (kind == Component::MoverKind::Body) {
                if (auto* rb = static_cast<RigidBody*>(comp.get()); rb->link_.record)
                    return static_cast<BodyRecord*>(rb->link_.record);
            } else if (kind == Component::MoverKind::Character && !character) {
                if (auto* cc = static_cast<CharacterController*>(comp.get()); cc->link_.record)
                    character = static_cast<ColliderRecord*>(cc->link_.record)->owner;
            }
        }
    }
    return character;
}

BodyRecord* PhysicsWorld::Impl::moverFor(ColliderRecord& c) {
    // The owner changes only when the collider's object or one above it is
    // re-parented (all of them are watched) or when bodies and characters
    // come or go.
    const uint64_t structure = scene.watchedStructureVersion();
    if (c.foundAtStructure != structure || c.foundAtMovers != moverGeneration) {
        c.foundMover = moverFor(*c.collider->object());
        c.foundAtStructure = structure;
        c.foundAtMovers = moverGeneration;
    }
    return c.foundMover;
}

bool PhysicsWorld::Impl::syncCollider(ColliderRecord& c) {
    const SceneObject& obj = *c.collider->object();
    const bool live = c.collider->enabled && obj.activeInHierarchy();
    BodyRecord* owner = c.character ? c.owner : (live ? moverFor(c) : nullptr);
    const bool trigger = c.box && c.box->isTrigger;
    const bool inCompound = live && owner && owner->rigid && !trigger;
    if (c.live && (!live || owner != c.owner || trigger != c.trigger || inCompound != c.inCompound))
        detachCollider(c);
    c.live = live;
    c.owner = owner;
    c.trigger = trigger;
    c.inCompound = inCompound;
    if (!live) return false;
    if (inCompound) {
        const WorldPose pose = worldPoseOf(obj);
        const SceneObject& bodyObj = *owner->rigid->object();
        // On the body's own object the box only shifts by its scaled centre.
        LocalPose local = &obj == &bodyObj ? LocalPose{pose.scale * c.box->center, Quat(1, 0, 0, 0)}
                                           : poseInAncestor(obj, c.box->center, bodyObj);
        c.child = {&c, halfExtentsOf(*c.box, pose), local};
        return true;
    }
    placeOwnObject(c);
    return false;
}

namespace {

btTransform ownTransform(ColliderRecord& c, const WorldPose& pose, const Vec3& center) {
    // The capsule stands upright whatever the object's rotation.
    if (c.box) {
        // The scaled centre last turned is that of the pose and centre last placed.
        if (!sameBits(pose.scale, c.lastPose.scale) || !sameBits(center, c.lastCenter)) c.basis.pointChanged();
        const btMatrix3x3& basis = c.basis.of(pose.rotation);
        return btTransform(basis, toBt(pose.position + c.basis.turned(pose.scale * center)));
    }
    Vec3 at = pose.position + pose.rotation * (pose.scale * center);
    return btTransform(c.basis.of(Quat(1, 0, 0, 0)), toBt(at));
}

/// Takes a proxy out of its stage's list of the broadphase.
void unlist(btDbvtProxy* proxy, btDbvtProxy*& list) {
    if (proxy->links[0]) proxy->links[0]->links[1] = proxy->links[1];
    else list = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
}

void enlist(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list) list->links[0] = proxy;
    list = proxy;
}

/// The broadphase's pair search for one leaf that entered its tree anew:
/// every leaf it meets becomes a pair (the pair cache drops those its
/// filter refuses and those it already holds).
struct LeafPairs : btDbvt::ICollide {
    btDbvtBroadphase& broadphase;
    explicit LeafPairs(btDbvtBroadphase& bp) : broadphase(bp) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data), static_cast<btDbvtProxy*>(b->data));
        ++broadphase.m_newpairs;
    }
};

/// How many moves at its last move's speed a walking box's broadphase
/// entry reaches ahead of it, and how far at most.
constexpr btScalar kMovesAhead = 24;
constexpr btScalar kMostAhead = 1;

} // namespace

void PhysicsWorld::Impl::reinsertAhead(btDbvtProxy& proxy, const btVector3& lo, const btVector3& hi) {
    // What the broadphase does for a box that left its entry (a tree update
    // and a pair search), but with the entry reaching ahead by the box's own
    // last move, many moves' worth along each axis it moves on, instead of a
    // share of the box's size on every axis: a walker's volume re-enters the
    // tree every few dozen moves, not every few. A box that jumped clear of
    // its entry gets a tight one, as Bullet gives it.
    btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    if (Intersect(proxy.leaf->volume, box)) {
        btVector3 ahead = (lo - proxy.m_aabbMin) * kMovesAhead;
        ahead.setMax(btVector3(-kMostAhead, -kMostAhead, -kMostAhead));
        ahead.setMin(btVector3(kMostAhead, kMostAhead, kMostAhead));
        box.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
        box.SignedExpand(ahead);
    }
    broadphase.m_sets[0].update(proxy.leaf, box);
    ++broadphase.m_updates_done;
    broadphase.m_needcleanup = true;
    LeafPairs found(broadphase);
    broadphase.m_sets[1].collideTTpersistentStack(broadphase.m_sets[1].m_root, proxy.leaf, found);
    broadphase.m_sets[0].collideTTpersistentStack(broadphase.m_sets[0].m_root, proxy.leaf, found);
}

void PhysicsWorld::Impl::updateBoxBounds(ColliderRecord& c) {
    btCollisionObject& obj = *c.object;
    // Bullet's own update for a box: its bounds with the margin, grown by
    // the contact threshold.
    // The object's basis is the memo's (placeOwnObject set it), so the
    // reach along the axes holds while the rotation does.
    btVector3& extent = c.basis.extent;
    if (extent.x() < 0) {
        const auto& shape = static_cast<const btBoxShape&>(*c.shape);
        const btScalar margin = shape.getMarginNV();
        const btVector3 withMargin = shape.getHalfExtentsWithoutMargin() + btVector3(margin, margin, margin);
        const btMatrix3x3 reach = obj.getWorldTransform().getBasis().absolute();
        extent = withMargin.dot3(reach[0], reach[1], reach[2]);
    }
    const btVector3& center = obj.getWorldTransform().getOrigin();
    btVector3 lo = center - extent, hi = center + extent;
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    auto* proxy = static_cast<btDbvtProxy*>(obj.getBroadphaseHandle());
    const bool inside = proxy->leaf->volume.Contain(btDbvtVolume::FromMM(lo, hi));
    // A walking box that left its entry in the dynamic tree enters it again
    // reaching ahead; anything else goes through Bullet's update.
    const bool walking = c.owner && !obj.isStaticObject() && (c.owner->character || c.owner->applied.kinematic);
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT || (!inside && !walking) ||
        (!obj.isStaticObject() && (hi - lo).length2() >= btScalar(1e12))) {
        world.updateSingleAabb(&obj);
        return;
    }
    // Still inside the fattened box the dynamic tree holds for it: the
    // broadphase's update would only take the new box and list the proxy
    // among those moved in this stage, and so does this.
    ++broadphase.m_updates_call;
    if (!inside) reinsertAhead(*proxy, lo, hi);
    unlist(proxy, broadphase.m_stageRoots[proxy->stage]);
    proxy->m_aabbMin = lo;
    proxy->m_aabbMax = hi;
    proxy->stage = broadphase.m_stageCurrent;
    enlist(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
}

bool PhysicsWorld::Impl::keepsOwnShape(const ColliderRecord& c, const WorldPose& pose) const {
    // A capsule's shape depends on its settings alone; a box's also on the
    // scale, whose sign it drops. Not a number never matches: such a box is built anew.
    if (!c.live || c.inCompound || !c.ownObjectInWorld()) return false;
    return c.builtHalfExtents == c.builtHalfExtents && (c.character || pose.scale == c.lastPose.scale);
}

void PhysicsWorld::Impl::followOwnObject(ColliderRecord& c, const WorldPose& pose, const Vec3& center) {
    const bool moving = c.owner != nullptr;
    // A new centre moves the Bullet object as a move of the object would.
    const bool moved = pose != c.lastPose || center != c.lastCenter;
    if (moved) {
        // Moved by its transform: a static collider wakes what it leaves and meets.
        if (!moving) wakeAround(*c.object);
        c.object->setWorldTransform(ownTransform(c, pose, center));
        c.lastPose = pose;
        c.lastCenter = center;
    } else if (!sameBits(center, c.lastCenter)) {
        // The same centre, but for the sign of a zero: kept as given, so
        // that the last centre placed is always the component's to the bit.
        c.lastCenter = center;
        c.basis.pointChanged();
    }
    followBodySleep(c);
    if (!moved) return;
    // The step about to come updates the bounds it is handed (a box's
    // go at once: most stay inside the tree's entry for them).
    if (c.box) updateBoxBounds(c);
    else if (syncingForStep && moving && c.object->isActive()) world.boundsDue.push_back(c.object.get());
    else world.updateSingleAabb(c.object.get());
    if (!moving) wakeAround(*c.object);
}

void PhysicsWorld::Impl::placeOwnObject(ColliderRecord& c) {
    const SceneObject& obj = *c.collider->object();
    const WorldPose pose = worldPoseOf(obj);
    const Vec3 signature = c.box ? halfExtentsOf(*c.box, pose) : capsuleSignature(*c.character);
    const bool moving = c.owner != nullptr;
    const Vec3 center = c.box ? c.box->center : c.character->center;
    if (c.ownObjectInWorld() && signature == c.builtHalfExtents) {
        followOwnObject(c, pose, center);
        return;
    }
    if (c.ownObjectInWorld()) {
        wakeAroundLeaving(*c.object);
        world.removeCollisionObject(c.object.get());
    }
    c.basis.extent.setX(-1);   // the box may change
    c.basis.pointChanged();
    if (!c.shape || signature != c.builtHalfExtents) {
        if (c.box) c.shape = makeBoxShape(signature);
        else c.shape = std::make_unique<btCapsuleShape>(signature.x, signature.y - 2 * signature.x);
        c.builtHalfExtents = signature;
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c);
        c.object->setUserIndex(kKindCollider);
    }
    c.object->setCollisionShape(c.shape.get());
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setWorldTransform(ownTransform(c, pose, center));
    c.lastPose = pose;
    c.lastCenter = center;
    if (moving) world.addCollisionObject(c.object.get(), kGroupMoving, kGroupStatic | kGroupMoving);
    else world.addCollisionObject(c.object.get(), kGroupStatic, kGroupMoving);
    // Static objects sleep, so that they do not test sleeping bodies again
    // and again; the capsule never sleeps.
    if (c.character) c.object->forceActivationState(DISABLE_DEACTIVATION);
    else c.object->forceActivationState(moving ? ACTIVE_TAG : ISLAND_SLEEPING);
    world.updateSingleAabb(c.object.get());
    // A solid coming in pushes what it overlaps. A volume pushes nothing,
    // and one on an awake mover tests its pairs itself: the name label's
    // box, switched on again at each put-down, woke every good in front of
    // the player. Sleepers must wake for a static or sleeping one to see them.
    const bool testsItself = c.trigger && moving && (!c.owner->body || c.owner->body->isActive());
    if (!testsItself) wakeAround(*c.object);
}

void PhysicsWorld::Impl::followBodySleep(ColliderRecord& c) {
    if (c.owner && c.owner->body && !c.character)
        setActivation(*c.object, c.owner->body->isActive() ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void PhysicsWorld::Impl::detachCollider(ColliderRecord& c) {
    if (c.ownObjectInWorld()) {
        wakeAroundLeaving(*c.object);
        world.removeCollisionObject(c.object.get());
    }
    if (c.inCompound && c.owner) {
        // The body's shape still holds this child: take the body out until
        // the next sync builds it anew.
        BodyRecord& b = *c.owner;
        if (b.inWorld()) {
            wakeAround(*b.body);
            removeBodyFromWorld(b);
        }
        b.built.clear();
    }
    c.inCompound = false;
    c.live = false;
    forgetPairs(c);
}

void PhysicsWorld::Impl::forgetPairs(const ColliderRecord& c) {
    std::erase_if(pairs, [&](const TouchPair& p) { return p.a == &c || p.b == &c; });
    forgetRestingPairs(c);
}

// --- waking ------------------------------------------------------------------------

void PhysicsWorld::Impl::wakeAround(const btVector3& aabbMin, const btVector3& aabbMax) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (auto* rb = btRigidBody::upcast(obj); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
            return true;
        }
    } waker;
    const btVector3 m(kWakeMargin, kWakeMargin, kWakeMargin);
    broadphase.aabbTest(aabbMin - m, aabbMax + m, waker);
}

void PhysicsWorld::Impl::wakeAroundLeaving(const btCollisionObject& obj) {
    // Nothing rests on a volume, and its pairs go without events: a walker's
    // volume that vanishes by a shelf leaves the goods in it asleep.
    if (obj.hasContactResponse()) wakeAround(obj);
}

void PhysicsWorld::Impl::wakeAround(const btCollisionObject& obj) {
    btVector3 lo, hi;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
    wakeAround(lo, hi);
}

} // namespace eng
