#pragma once
// Inside the physics world: the Bullet objects behind each component and the
// records that keep them in step with the scene. Only engine/physics includes
// this header; the rest of the engine and the game see the components.
#include <bit>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/behaviour.hpp"
#include "engine/component_pool.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sync_inputs.hpp"
#include "engine/physics/world_pose.hpp"

namespace eng::physics {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

/// The basis Bullet makes of a rotation, kept for the moves that follow at
/// the same rotation (a walker going straight, anything sliding): the same
/// bits as Bullet's own conversion, without redoing it each move.
struct BasisMemo {
    Quat rotation{NAN, NAN, NAN, NAN};
    btMatrix3x3 basis;
    /// A point turned by this rotation (a box's scaled centre, a body's
    /// centre of mass; x NaN: not worked out since the rotation changed or
    /// the record said the point did). Beside the basis, so that a body's
    /// move reads one run of memory.
    Vec3 turnedTo{NAN, 0, 0};
    /// A box's reach along the world axes in this basis, margin included
    /// (x < 0: not worked out since the rotation or the box changed).
    btVector3 extent{-1, 0, 0};
    const btMatrix3x3& of(const Quat& q) {
        if (!sameBits(q, rotation)) {
            rotation = q;
            basis.setRotation(toBt(q));
            extent.setX(-1);
            turnedTo.x = NAN;
        }
        return basis;
    }
    /// `rotation * v` for the rotation last given to of(), where `v` is the
    /// point since the last pointChanged().
    const Vec3& turned(const Vec3& v) {
        if (std::isnan(turnedTo.x)) turnedTo = rotation * v;
        return turnedTo;
    }
    void pointChanged() { turnedTo.x = NAN; }
};

/// Bullet's setActivationState, without its call where the state is
/// already the one asked for (a walker's volume and body, every move).
inline void setActivation(btCollisionObject& obj, int state) {
    if (obj.getActivationState() != state) obj.setActivationState(state);
}

/// Bullet's activate(true), the same way.
inline void activateNow(btCollisionObject& obj) {
    setActivation(obj, ACTIVE_TAG);
    obj.setDeactivationTime(0);
}

/// A box of these half extents. Bullet rounds boxes by a margin; small
/// boxes get a smaller one so that they keep their size.
std::unique_ptr<btBoxShape> makeBoxShape(const Vec3& halfExtents);

/// Broad-phase groups: static colliders never pair with each other.
enum FilterGroup : int { kGroupStatic = 1, kGroupMoving = 2 };
/// What a Bullet object's user index says its user pointer is.
enum ObjectKind : int { kKindBody = 1, kKindCollider = 2 };

struct BodyRecord;
struct ColliderRecord;

/// The behaviours on one object as of a structure version, so that events
/// find their listeners without a dynamic_cast per component and event.
struct Listeners {
    uint64_t structure = 0;
    std::vector<Behaviour*> behaviours;
    uint32_t hooks = 0;   ///< every event step any of them overrides
    /// Finds them again when the tree or its components changed since.
    void refresh(const SceneObject& obj, uint64_t structureVersion);
};

/// One child of a rigid body's shape, as it was built.
struct ChildShape {
    ColliderRecord* collider = nullptr;
    Vec3 halfExtents{0, 0, 0};
    LocalPose pose;
    bool operator==(const ChildShape&) const = default;
};

/// One box collider or character capsule known to the world.
struct ColliderRecord : InRecordPool {
    Collider* collider = nullptr;
    BoxCollider* box = nullptr;               ///< set for box colliders
    CharacterController* character = nullptr; ///< set for the capsule
    uint64_t order = 0;                       ///< entry order: the order of events
    size_t index = 0;                         ///< its slot in the world's colliders (entry order)

    BodyRecord* owner = nullptr;   ///< the rigid body or character it moves with; nullptr: static
    bool live = false;             ///< takes part in this step
    bool trigger = false;
    bool inCompound = false;       ///< a solid child of its rigid body's shape

    // A collider that is not part of a body's compound has its own object.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Vec3 builtHalfExtents{-1, -1, -1};
    WorldPose lastPose;            ///< the object's pose when the Bullet object was last placed
    Vec3 lastCenter{0, 0, 0};      ///< and the collider's centre then
    BasisMemo basis;               ///< of its own object's rotation as last placed
    // The owner found by the last walk up the parents, and when it was found.
    BodyRecord* foundMover = nullptr;
    uint64_t foundAtStructure = 0, foundAtMovers = 0;
    // As a solid child of its rigid body: the child it makes, and its place in the body's list.
    ChildShape child;
    size_t childSlot = 0;
    Listeners listeners;           ///< of the collider's own object

    bool ownObjectInWorld() const { return object && object->getBroadphaseHandle(); }
};

/// The settings of a rigid body as last given to Bullet.
struct AppliedSettings {
    bool kinematic = false, gravityOn = true;
    float mass = 1, drag = 0, angularDrag = 0;
    uint32_t constraints = 0;
    Vec3 gravity{0, 0, 0};
    bool operator==(const AppliedSettings&) const = default;
};

/// A rigid body or a character controller: the thing colliders move with.
struct BodyRecord : InRecordPool {
    // Rigid bodies only; first what following a move reads, side by side.
    std::unique_ptr<btRigidBody> body;
    std::vector<ChildShape> built;                ///< the children the shape was built from
    std::vector<ChildShape> wanted;               ///< the children found in this sync
    AppliedSettings applied;
    WorldPose lastPose;                           ///< the object's pose last read or written
    Vec3 centerOfMass{0, 0, 0};                   ///< in the body's unscaled frame
    mutable BasisMemo basis;                      ///< of the rotation it was last placed at
    std::unique_ptr<btCollisionShape> shape;      ///< compound, or the one box itself
    std::unique_ptr<btCollisionShape> placeholder;

    RigidBody* rigid = nullptr;
    CharacterController* character = nullptr;
    ColliderRecord* capsule = nullptr;   ///< the character's own collider
    Listeners listeners;                          ///< of the body's object
    size_t index = 0;                             ///< its slot in the world's bodies (entry order)
    bool restack = false;                         ///< gained or lost a child: its list is made anew

    bool inWorld() const { return body && body->getBroadphaseHandle(); }
    bool dynamic() const { return rigid && !applied.kinematic; }
};

// Inline: the pair filter, the touching pairs and the queries ask these for
// every pair and candidate.

/// The record behind a Bullet object and, for a body's compound, the child index.
inline ColliderRecord* colliderOf(const btCollisionObject* obj, int childIndex) {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kKindCollider) return static_cast<ColliderRecord*>(obj->getUserPointer());
    if (obj->getUserIndex() != kKindBody) return nullptr;
    auto* b = static_cast<BodyRecord*>(obj->getUserPointer());
    if (b->built.size() == 1) return b->built[0].collider;
    if (childIndex < 0 || childIndex >= static_cast<int>(b->built.size())) return nullptr;
    return b->built[static_cast<size_t>(childIndex)].collider;
}

/// Whether every child index of this Bullet object names the same collider (or none).
inline bool singleCollider(const btCollisionObject* obj) {
    if (obj->getUserIndex() != kKindBody) return true;
    return static_cast<const BodyRecord*>(obj->getUserPointer())->built.size() <= 1;
}

inline BodyRecord* moverOf(const btCollisionObject* obj) {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kKindBody) return static_cast<BodyRecord*>(obj->getUserPointer());
    if (obj->getUserIndex() == kKindCollider) return static_cast<ColliderRecord*>(obj->getUserPointer())->owner;
    return nullptr;
}

/// A touching pair of colliders, ordered by entry order: the entry orders of
/// both sides packed into one key (first side high), so that the pairs of a
/// step sort by one compare each. Entry orders stay far below 2^32.
struct TouchPair {
    uint64_t key = 0;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    const btCollisionObject* objects[2] = {nullptr, nullptr};   ///< the manifold's two objects
    bool trigger = false;
    static uint64_t keyOf(uint64_t first, uint64_t second) { return first << 32 | (second & 0xFFFFFFFFu); }
    bool operator<(const TouchPair& o) const { return key < o.key; }
    bool sameColliders(const TouchPair& o) const { return key == o.key; }
};

} // namespace eng::physics

#include "engine/physics/resting_pairs.hpp"

namespace eng::physics {

/// Bullet's pair dispatch without the call per pair that is skipped anyway:
/// a pair of two sleeping (or static) objects is not tested, and most of
/// the pairs of a shop full of goods are that. Box pairs with a trigger on
/// one side, once they have their overlap test, run it straight. It also keeps what the
/// touching pairs (contact_events.cpp) need to read only what changed: the
/// manifolds of the pairs it tested, and marks on the objects.
class PairDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void clearManifold(btPersistentManifold* manifold) override;

    /// A round runs from one reading of the touching pairs to the next. An
    /// object awake in its pair tests carries the round in user index 2, an
    /// object one of whose manifolds was released or cleared in user index 3.
    int round = 1;
    bool tested(const btCollisionObject* obj) const { return obj->getUserIndex2() == round; }
    bool released(const btCollisionObject* obj) const { return obj->getUserIndex3() == round; }
    /// The manifolds of the pairs tested in this round.
    std::vector<btPersistentManifold*> testedManifolds;
    /// Objects whose resting touching pairs (see `RestingPairs`) may have
    /// changed in this round: those tested now but not in the round before
    /// (an object tested in both has none: a pair rests only after a round
    /// that tested neither side), and those one of whose manifolds went.
    std::vector<const btCollisionObject*> woken, bereft;
    /// The proxies of objects that may be awake in this round, marked in a
    /// table by hashed proxy address just before the pair tests (see
    /// DynamicsWorld::performDiscreteCollisionDetection). A pair whose two
    /// proxies are both unmarked has two sleeping sides: the walk passes over
    /// it without reading its objects, where a shop's resting goods would each
    /// cost a read of memory. Two proxies that share an entry only let a pair
    /// on to the test of its objects, so addresses never change what is tested.
    void markAwakeFrom(int objects) {
        const size_t want = std::bit_ceil(std::max<size_t>(1024, size_t{4} * static_cast<size_t>(objects)));
        if (want > awake_.size() && want <= kAwakeEntries) {
            awake_.assign(want, 0);
            awakeShift_ = 64 - std::countr_zero(want);
            ++awakeLayout_;   // every pair's entries are worked out again
            awakeMark_ = 0;
        }
        // Each round marks with a new value; the table is cleared once they all went round.
        if (++awakeMark_ == 0) {
            std::fill(awake_.begin(), awake_.end(), 0);
            awakeMark_ = 1;
        }
        awakeRound_ = round;
    }
    void markAwake(const btBroadphaseProxy* proxy) { awake_[entryOf(proxy)] = awakeMark_; }
    void markTested(btCollisionObject* obj) {
        const int last = obj->getUserIndex2();
        if (last == round) return;
        if (last != round - 1) woken.push_back(obj);
        obj->setUserIndex2(round);
    }
    /// Every manifold must be read: the pairs were tested by Bullet's own
    /// walk, or a manifold went after the tests (it may be in the list).
    bool readAll = false;
    void nextRound() {
        ++round;
        testedManifolds.clear();
        woken.clear();
        bereft.clear();
        readAll = dispatched_ = false;
    }

private:
    static constexpr size_t kAwakeEntries = size_t{1} << 24;
    uint64_t entryOf(const btBroadphaseProxy* proxy) const {
        return (reinterpret_cast<uintptr_t>(proxy) >> 4) * 0x9E3779B97F4A7C15ull >> awakeShift_;
    }
    std::vector<uint8_t> awake_;    ///< a power of two of entries, at most kAwakeEntries
    int awakeShift_ = 54;
    uintptr_t awakeLayout_ = 0;     ///< changes with the table's size; pairs start with none
    uint8_t awakeMark_ = 0;
    int awakeRound_ = 0;            ///< the round the marks are for; in any other every pair is read
    /// Lists in `candidates_` the places of the pairs with a marked side.
    void pickMarked(btBroadphasePair* pairs, int count);
    std::vector<int> candidates_;
    void markReleased(btPersistentManifold* manifold);
    bool dispatched_ = false;
    btManifoldArray found_;
};

/// Bullet's world without the motion prediction of sleeping bodies. A body
/// at rest has no speed to integrate, and the pose the prediction works out
/// for it is written afresh (when it wakes, or is moved) before anything
/// reads it; with hundreds of goods resting on shelves that prediction was a
/// large share of every step.
///
/// Bounds, too, are brought up to date only where something can have moved:
/// Bullet's own pass updates every awake object each step, but only dynamic
/// bodies move by themselves. Whatever the sync moves updates its own bounds
/// at once, or, in the sync just before a step, hands them to the step in
/// `boundsDue`. Walkers' volumes and bodies, awake while they walk, are so
/// updated once per move instead of twice.
///
/// Islands (awake_islands.cpp) are found and solved among the awake: a
/// sleeping body whose island sleeps is passed over instead of being sorted,
/// walked and put to sleep again every step, with Bullet's waking rules
/// kept as they are (an island sleeps and wakes together, an awake
/// kinematic body wakes what it touches).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(PairDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), pairDispatcher_(*dispatcher) {}

    /// Moved by the sync before the step, bounds not yet updated.
    std::vector<btCollisionObject*> boundsDue;

    void updateAabbs() override;
    void solveConstraints(btContactSolverInfo& info) override;
    void applyGravity() override;
    void synchronizeMotionStates() override;
    void clearForces() override;

    /// The non-static bodies a pass of the step looks at: those awake when
    /// it began and those woken in it (a sleeping body's passes do nothing),
    /// or every one outside a step or when Bullet's own island pass ran.
    std::span<btRigidBody* const> stepBodies();
    /// The non-static bodies the last step looked at: every body awake at its
    /// end is among them (every one, when that step took Bullet's island pass).
    std::span<btRigidBody* const> lastStepBodies() const;

    /// A walker's kinematic body turning while it walks has its turning
    /// speed worked out only when something reads it (a contact's solve,
    /// the sleep test, a question to its rigid body): call this first.
    void settleTurn(const btCollisionObject* obj);
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void addCollisionObject(btCollisionObject* obj, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* obj) override;
    /// Marks the proxies of what may be awake for the pair tests, then runs them.
    void performDiscreteCollisionDetection() override;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void calculateSimulationIslands() override;
    void updateActivationState(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    /// The awake bodies listed for a step, or every non-static one.
    std::span<btRigidBody* const> awakeOrAll(bool listed) const;
    int findRoot(int i);
    void buildIslands();
    /// A dynamic body's place among islandBodies_, or -1 for any other object.
    int islandPlace(const btCollisionObject* obj) const;
    /// Joins the islands of every two dynamic bodies with a contact point
    /// between them (island_solve.cpp).
    void joinTouching();
    /// A dynamic body standing truly still counts its time at rest faster
    /// (island_solve.cpp).
    static void countStillness(btRigidBody& body, btScalar timeStep);
    bool wakeFromTestedManifolds();
    void settleIslands();
    void wakeFromManifolds();
    void solveAwakeIslands(btContactSolverInfo& info);
    /// Wakes `other` as Bullet's contact rule does; true if a sleeping body woke.
    bool wake(const btCollisionObject* other);
    void listWoken(btCollisionObject* obj);
    /// A kinematic body's turn in its last move, its speed not yet worked out.
    struct DueTurn {
        btRigidBody* body;
        btScalar sinTurn, cosTurn, timeStep;
    };
    void applyTurn(const DueTurn& due);
    void listOther(btCollisionObject* obj);
    void forgetOther(btCollisionObject* obj);

    PairDispatcher& pairDispatcher_;
    bool ownIslands_ = false;                       ///< this step's islands are ours (no joints)
    bool islandsBuilt_ = false;                     ///< some dynamic body was awake: islands were joined
    std::vector<btRigidBody*> islandBodies_;        ///< the dynamic bodies; a body's island tag is its place
    std::vector<int> parent_;                       ///< union-find over islandBodies_
    std::vector<int> root_;                         ///< each body's island: its first member
    std::vector<uint8_t> islandFlag_;               ///< per island root
    std::vector<btPersistentManifold*> islandManifolds_;
    std::vector<std::pair<int, int>> sortKeys_;
    std::vector<btCollisionObject*> batchBodies_;
    std::vector<btPersistentManifold*> batchManifolds_;
    std::vector<btRigidBody*> awake_;               ///< see stepBodies()
    bool awakeListed_ = false;
    bool lastListed_ = false;                       ///< awake_ holds the last step's (see lastStepBodies())
    std::vector<DueTurn> dueTurns_;                 ///< see settleTurn()
    /// Objects outside the non-static rigid bodies (colliders' own objects,
    /// static bodies), in no order: with the step's bodies, all that can be awake.
    std::vector<btCollisionObject*> otherObjects_;
};

} // namespace eng::physics

namespace eng::physics {

/// Record slots noted on one object: the first few (an object carries one
/// or two records) kept inline, so that a pass reading an object's note
/// reads one run of memory; any more on the heap.
class SlotList {
public:
    void push_back(uint32_t slot) {
        if (count_ < kInline) inline_[count_] = slot;
        else more_.push_back(slot);
        ++count_;
    }
    void clear() {
        count_ = 0;
        more_.clear();
    }
    bool empty() const { return count_ == 0; }
    uint32_t operator[](uint32_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }
    struct Iterator {
        const SlotList* list;
        uint32_t i;
        uint32_t operator*() const { return (*list)[i]; }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i != o.i; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

private:
    static constexpr uint32_t kInline = 3;
    uint32_t count_ = 0;
    uint32_t inline_[kInline] = {};
    std::vector<uint32_t> more_;
};

} // namespace eng::physics

namespace eng {

struct PhysicsWorld::Impl {
    explicit Impl(Scene& scene);
    ~Impl();

    Scene& scene;
    std::unique_ptr<btOverlapFilterCallback> filter;   // outlives the world that points at it
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxBox;   // outlives the dispatcher that uses it
    btDefaultCollisionConfiguration config;
    physics::PairDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    Vec3 gravity{0, -9.81f, 0};
    int64_t steps = 0;
    uint64_t nextOrder = 1;
    uint64_t moverGeneration = 1;   ///< changes whenever a body or character comes or goes
    /// In entry order. A record that goes leaves its slot empty until the
    /// next full sync closes the gaps; one that comes takes the next slot.
    std::vector<std::unique_ptr<physics::ColliderRecord>> colliders;
    std::vector<std::unique_ptr<physics::BodyRecord>> bodies;
    size_t emptySlots = 0;                      ///< in both, since the last full sync
    size_t syncedColliders = 0, syncedBodies = 0;   ///< slots the last pass knew; those after came since
    size_t freshFrom = 0;                       ///< the first collider slot new to the pass under way
    std::vector<physics::TouchPair> pairs;                             ///< touching after the last step
    std::vector<physics::TouchPair> pairsBefore, freshPairs;           ///< scratch of refreshTouchingPairs
    /// Touching solid pairs set aside while neither side is tested (see
    /// resting_pairs.hpp); `pairs` and these together are the touching pairs.
    physics::RestingPairs resting;
    std::vector<physics::TouchPair> revivedPairs, mergedPairs;   ///< scratch of refreshTouchingPairs
    /// Drops every resting pair of this collider (it leaves without events).
    void forgetRestingPairs(const physics::ColliderRecord& c) { resting.forget(c); }
    size_t touchingCount() const { return pairs.size() + resting.size(); }
    // What the last sync read, in the order of `colliders` and `bodies`, and
    // what a full sync depends on beyond that.
    std::vector<physics::ColliderInputs> colliderInputs;
    std::vector<physics::BodyInputs> bodyInputs;
    std::vector<uint8_t> poseHeld;   ///< per collider: its pose held in the current pass (1 unless visited and changed)
    /// An object that carries records or has them below, as of the last
    /// full sync (its note points here): the records on the object itself
    /// (collider indices, and body indices with kBodySlot set) and the
    /// notes of its children that carry records or have them below. A pass
    /// gathers a changed object's subtree from these alone, without reading
    /// the objects below it (limbs, labels and looks carry none).
    struct alignas(64) RecordNote {
        physics::SlotList slots;
        std::vector<uint32_t> children;
    };
    /// The first `notesUsed` are the notes of the last full sync; the rest
    /// keep their memory for the next.
    std::vector<RecordNote> recordsOn;
    uint32_t notesUsed = 0;
    static constexpr uint32_t kBodySlot = 1u << 31;
    uint64_t noteStamp = 0;   ///< the notes the last full sync left on objects
    /// Notes that `obj` carries records, and that its parents have them below.
    void noteRecord(const SceneObject& obj, uint32_t slot);
    /// The note of `obj` in this full sync, made (and linked to its parent's) if new.
    uint32_t noteOf(const SceneObject& obj);
    /// The first collider on `obj` itself as noted (its index), or -1.
    int firstColliderOn(const SceneObject& obj) const;
    std::vector<uint32_t> sleepFollowers;   ///< colliders whose inputs say followsSleep, in order
    // Scratch of a pass: the records it visits, marked one bit per record
    // slot and read out in slot order.
    std::vector<uint64_t> colliderMarks, bodyMarks;
    /// The same for the records in collidersToVisit and bodiesToVisit (told
    /// of new settings or pushes), cleared at the end of each pass.
    std::vector<uint64_t> collidersTold, bodiesTold;
    std::vector<uint32_t> visitColliders, visitBodies;
    /// Bodies given pushes or new settings, and colliders given new
    /// settings, since the last sync (each may appear more than once).
    std::vector<physics::BodyRecord*> bodiesToVisit;
    std::vector<physics::ColliderRecord*> collidersToVisit;
    bool registryChanged = true;   ///< a full sync is due to close the empty slots (and the first one)
    bool alwaysFull = false;       ///< setFullSyncs
    /// The sync under way comes right before a step, which brings the bounds
    /// of every awake object up to date itself.
    bool syncingForStep = false;
    uint64_t syncedStructure = 0, syncedActivation = 0;
    Vec3 syncedGravity{0, 0, 0};

    // --- registration (components entering and leaving the live scene) -------
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(RigidBody& rb);
    void removeBody(RigidBody& rb);
    void addCharacter(CharacterController& cc);
    void removeCharacter(CharacterController& cc);

    // --- keeping Bullet in step with the scene (world_sync.cpp, collider_sync.cpp, body_sync.cpp)
    /// Brings every collider and body up to date with its component and
    /// transform. Before a step, triggers on rigid bodies also take on their
    /// body's sleep, which only the step reads.
    void sync(bool beforeStep = false);
    /// Every collider and body, reading all their inputs anew.
    void syncAll();
    /// Only the colliders and bodies whose inputs changed since the last sync.
    void syncChanged(bool beforeStep);
    /// The records of the objects the scene lists as changed and of their
    /// descendants, and those given pushes or new settings.
    void gatherVisits();
    void gatherNote(uint32_t note);
    void listSleepFollowers();
    /// After a pass that changed whether some visited colliders follow their body's sleep.
    void reviseFollowers();
    /// The records that came since the last pass: their inputs read, their
    /// notes made, marked to be visited.
    void takeFresh();
    /// The collider is visited and read anew by the next pass.
    void revisit(physics::ColliderRecord& c);
    /// So are those noted on `obj` or below it (a mover came there).
    void revisitBelow(const SceneObject& obj);
    /// Every live record of a collider noted on `obj` or below it.
    void forEachNotedCollider(const SceneObject& obj, const std::function<void(physics::ColliderRecord&)>& f);
    void forEachNotedCollider(uint32_t note, const std::function<void(physics::ColliderRecord&)>& f);
    /// A child collider of the body goes: its list of children without it,
    /// the body visited to build its shape anew.
    void dropChild(physics::BodyRecord& b, const physics::ColliderRecord& c);
    /// A record goes: what the passes keep by its slot forgets it.
    void forgetSlot(const physics::ColliderRecord& c);
    void forgetSlot(const physics::BodyRecord& b);
    /// A trigger on a rigid body sleeps and wakes with it.
    void followBodySleep(physics::ColliderRecord& c);
    /// Makes the child lists of the bodies marked `restack` anew, in collider order.
    void restackChildren();
    /// One collider; true when it is a solid child of a rigid body (then in `c.child`).
    bool syncCollider(physics::ColliderRecord& c);
    void placeOwnObject(physics::ColliderRecord& c);
    /// A live collider's own object, in the world, whose settings held since
    /// its last placing and whose shape holds at this pose (its placing
    /// would change no shape, flag or owner): placed at this pose if it moved.
    bool keepsOwnShape(const physics::ColliderRecord& c, const physics::WorldPose& pose) const;
    void followOwnObject(physics::ColliderRecord& c, const physics::WorldPose& pose, const Vec3& center);
    /// A box's own object moved: its bounds to the broadphase, without
    /// Bullet's calls through the shape and the broadphase while the new
    /// bounds stay inside those the broadphase's tree holds, and for a
    /// walking box (a kinematic body's or a character's) also when they leave them.
    void updateBoxBounds(physics::ColliderRecord& c);
    /// A walking box left the entry the broadphase's tree holds for it: a new
    /// entry reaching ahead of it, and the pairs it meets.
    void reinsertAhead(btDbvtProxy& proxy, const btVector3& lo, const btVector3& hi);
    void detachCollider(physics::ColliderRecord& c);
    /// One body; `settingsHeld`: its settings are known to be those applied.
    void syncBody(physics::BodyRecord& b, bool settingsHeld = false);
    void rebuildBodyShape(physics::BodyRecord& b);
    void applySettings(physics::BodyRecord& b);
    void followTransform(physics::BodyRecord& b, const physics::WorldPose& pose);
    void applyPending(physics::BodyRecord& b);
    void removeBodyFromWorld(physics::BodyRecord& b);
    void addBodyToWorld(physics::BodyRecord& b);
    /// Dynamic bodies write their new pose to their objects.
    void writeBack();
    std::vector<physics::BodyRecord*> writing;   ///< scratch of writeBack
    /// After the write-back: the body's inputs and those of its own boxes take the written pose.
    void retakeWrittenPose(const physics::BodyRecord& b);
    /// Wakes the dynamic bodies whose bounds meet this box.
    void wakeAround(const btVector3& aabbMin, const btVector3& aabbMax);
    void wakeAround(const btCollisionObject& obj);
    /// Wakes what the collider's own object held up as it leaves the world.
    void wakeAroundLeaving(const btCollisionObject& obj);
    /// Forgets every touching pair of this collider without an event.
    void forgetPairs(const physics::ColliderRecord& c);

    // --- events (contact_events.cpp) ------------------------------------------
    /// After a step: the touching pairs now (in `pairs`) against those after
    /// the step before, and the events of what changed, all taken before any
    /// is delivered, so handlers whose ray casts forget pairs disturb nothing.
    void refreshTouchingPairs();
    /// Every touching pair read from all the contact manifolds, sorted.
    std::vector<physics::TouchPair> readAllTouchingPairs();
    bool checkTouching = false;
    int64_t touchingMismatches = 0;

    physics::BodyRecord* moverFor(const SceneObject& obj) const;
    physics::BodyRecord* moverFor(physics::ColliderRecord& c);
    btTransform bodyTransformFor(const physics::BodyRecord& b, const physics::WorldPose& pose) const;
};

} // namespace eng
