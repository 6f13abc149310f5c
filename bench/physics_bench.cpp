// Physics against its floor: one step of a busy shop and one ray cast in it,
// each next to raw Bullet doing the same on a world of the same bodies built
// directly (same shapes, margins, masses, sleep thresholds and broadphase).
// The figure to read is the ratio of the engine's time to the raw one.
//
// The shop: 500 products resting on the surfaces of 25 shelves, 40 boxes
// sliding about the floor and 10 walkers (kinematic bodies with trigger
// volumes) moved by their transforms.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"

namespace {

using eng::Vec3;

// Fifty steps make one simulated second, which the n / 50 and n % 50 below count on.
constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 300;   ///< products settle and sleep

// --- the layout both worlds are built from ------------------------------------

Vec3 shelfAt(int i) { return {-20 + 8.0f * static_cast<float>(i % 5), 0, -20 + 8.0f * static_cast<float>(i / 5)}; }
// Centre height of a board: 0.5 for level 0, 1.5 for level 1.
float surfaceY(int level) { return 0.5f + 1.0f * static_cast<float>(level); }
// Ten products in a row centred on the board, 0.5 apart. On level 0 the board's top is at 0.5 +
// 0.05 = 0.55 and the product's centre at 0.75, so with half its height, 0.2, it starts exactly on
// the board. Changing either size means changing the 0.25 too.
Vec3 productAt(int shelf, int level, int k) {
    return shelfAt(shelf) + Vec3(-2.25f + 0.5f * static_cast<float>(k), surfaceY(level) + 0.25f, 0);
}
Vec3 sliderAt(int i) { return {-30 + 1.5f * static_cast<float>(i), 0.3f, 30}; }
// The place follows from the step number alone, with nothing accumulated, so both worlds put
// walker i at the same spot on step n. Each i shifts the sine by one second's worth, and z stays
// within 20 of the middle.
Vec3 walkerAt(int i, int64_t n) {
    const float t = static_cast<float>(n) * kDt + static_cast<float>(i);
    return {-24 + 5.0f * static_cast<float>(i), 1, 20 * std::sin(t * 0.1f)};
}
// Integer division holds the heading for 50 steps, then turns it by 2.4 radians. The speed is 3
// throughout.
Vec3 sliderVelocity(int i, int64_t n) {
    const float a = static_cast<float>(n / 50 + i) * 2.4f;
    return {3 * std::cos(a), 0, 3 * std::sin(a)};
}
constexpr int kShelves = 25, kLevels = 2, kPerSurface = 10, kSliders = 40, kWalkers = 10;
const Vec3 kProductSize{0.3f, 0.4f, 0.3f}, kSliderSize{0.6f, 0.6f, 0.6f}, kWalkerSize{0.6f, 2, 0.6f};
const Vec3 kSurfaceSize{5, 0.1f, 1}, kFloorSize{80, 1, 80};
// The ray runs along z from 16 to 6. The shelf at x 4, z 12 has its second lower product at x
// 2.25, filling y 0.55 to 0.95 with its near face at z 12.15, so the hit comes after about 3.85.
// The next row, at z 4, is out of reach.
const Vec3 kRayFrom{2.25f, 0.8f, 16}, kRayDirection{0, 0, -1};   // at a product on a shelf
constexpr float kRayLength = 10;
// The player walks the aisle between the first two rows of shelves, to and fro.
constexpr float kPlayerRadius = 0.5f, kPlayerHeight = 2, kPlayerStep = 0.3f, kPlayerSkin = 0.02f;
// Half the height of 2 plus the skin: the capsule starts one skin width above the floor, whose top
// is at y 0, midway between the rows at z -20 and -12.
const Vec3 kPlayerStart{-22, 1 + kPlayerSkin, -16};
// 400 moves of 0.06 carry the player 24 along x, the next 400 bring it back. The steady -0.1 in y
// presses it to the floor.
Vec3 playerMove(int64_t n) { return {(n / 400) % 2 == 0 ? 0.06f : -0.06f, -0.1f, 0}; }

// --- through the engine ---------------------------------------------------------

eng::SceneObject* boxAt(eng::Scene& s, const char* name, Vec3 at, Vec3 size, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* o = s.create(name, parent);
    // A world position even with a parent, which is why the boards are passed shelfAt(i) plus
    // their own height.
    o->setPosition(at);
    o->add<eng::BoxCollider>()->size = size;
    return o;
}

// The constructor builds and settles the world, so a benchmark times only what it does afterwards.
// The step count n stays 0 through the settling, so the first tick sends the sliders off at once.
struct Shop {
    eng::Scene scene;
    std::vector<eng::RigidBody*> sliders;
    std::vector<eng::SceneObject*> walkers;
    int64_t n = 0;

    Shop() {
        boxAt(scene, "Floor", {0, -0.5f, 0}, kFloorSize)->tag = "lantai";
        for (int i = 0; i < kShelves; ++i) {
            eng::SceneObject* shelf = scene.create("Shelf");
            shelf->tag = "rak";
            shelf->setPosition(shelfAt(i));
            shelf->add<eng::RigidBody>()->isKinematic = true;
            for (int level = 0; level < kLevels; ++level) {
                boxAt(scene, "Surface", shelfAt(i) + Vec3(0, surfaceY(level), 0), kSurfaceSize, shelf)->tag = "rakProduk";
                for (int k = 0; k < kPerSurface; ++k) {
                    auto* p = boxAt(scene, "Product", productAt(i, level, k), kProductSize);
                    p->tag = "out";
                    p->add<eng::RigidBody>()->mass = 0.5f;
                }
            }
        }
        for (int i = 0; i < kSliders; ++i) sliders.push_back(boxAt(scene, "Slider", sliderAt(i), kSliderSize)->add<eng::RigidBody>());
        for (int i = 0; i < kWalkers; ++i) {
            auto* w = boxAt(scene, "Walker", walkerAt(i, 0), kWalkerSize);
            // A trigger reports overlaps without pushing, so walkers pass through shelves and
            // products and leave them resting.
            w->get<eng::BoxCollider>()->isTrigger = true;
            w->add<eng::RigidBody>()->isKinematic = true;
            walkers.push_back(w);
        }
        for (int i = 0; i < kSettleSteps; ++i) scene.physics().step(kDt);
    }

    void tick() {
        // Renewed on just the steps where sliderVelocity changes heading; in between, friction and
        // collisions act on the sliders freely.
        if (n % 50 == 0)
            for (int i = 0; i < kSliders; ++i) sliders[static_cast<size_t>(i)]->setVelocity(sliderVelocity(i, n));
        for (int i = 0; i < kWalkers; ++i) walkers[static_cast<size_t>(i)]->setPosition(walkerAt(i, n));
        scene.physics().step(kDt);
        ++n;
    }
};

/// The shop with the player's capsule standing in its aisle.
struct ShopWithPlayer : Shop {
    eng::CharacterController* player = nullptr;
    ShopWithPlayer() {
        eng::SceneObject* p = scene.create("Player");
        p->setPosition(kPlayerStart);
        player = p->add<eng::CharacterController>();
        player->radius = kPlayerRadius;
        player->height = kPlayerHeight;
        player->stepOffset = kPlayerStep;
        player->skinWidth = kPlayerSkin;
        // Steps the scene directly instead of through tick(), so n stays 0 and the walkers and
        // sliders are not moved.
        scene.physics().step(kDt);
    }
};

// --- raw Bullet -------------------------------------------------------------------

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }

/// As the engine makes its boxes: small boxes get a smaller margin.
std::unique_ptr<btBoxShape> boxShape(const Vec3& size) {
    // Bullet takes half extents. The margin is a fifth of the smallest one, at most 0.04: a board
    // (0.05) gets 0.01, a product (0.15) gets 0.03, and a slider (0.3) would get 0.06 and is
    // capped.
    const Vec3 h = size / 2.0f;
    auto box = std::make_unique<btBoxShape>(bt(h));
    box->setMargin(std::min(0.04f, 0.2f * std::min(h.x, std::min(h.y, h.z))));
    return box;
}

// Member order matters: the world is built from the four members before it, and on destruction the
// objects go before the shapes they point to, and both before the world. The sliders and walkers
// lists only borrow pointers that objects owns.
struct RawShop {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> sliders;
    std::vector<btCollisionObject*> walkers;
    int64_t n = 0;

    // Takes ownership and returns a pointer that stays valid as the list grows, since only the
    // unique_ptrs move.
    btCollisionShape* keep(std::unique_ptr<btCollisionShape> s) {
        shapes.push_back(std::move(s));
        return shapes.back().get();
    }
    btRigidBody* body(btCollisionShape* shape, float mass, const Vec3& at) {
        btVector3 inertia(0, 0, 0);
        // Mass 0 means a body that forces do not move, and its inertia stays zero.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto rb = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        rb->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
        rb->setSleepingThresholds(0.15f, 0.2f);
        btRigidBody* raw = rb.get();
        objects.push_back(std::move(rb));
        return raw;
    }

    RawShop() {
        world.setGravity({0, -9.81f, 0});
        // Sleeping objects keep their broadphase boxes instead of having them refreshed on every
        // step, which counts with 500 products at rest.
        world.setForceUpdateAllAabbs(false);
        auto* floor = new btCollisionObject();
        objects.emplace_back(floor);
        floor->setCollisionShape(keep(boxShape(kFloorSize)));
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        // Group 1, colliding only with group 2. Everything else is in group 2 with mask 3, so it
        // meets the floor and its own kind; a pair is tested only if both sides accept it.
        world.addCollisionObject(floor, 1, 2);
        btCollisionShape* surface = keep(boxShape(kSurfaceSize));
        btCollisionShape* product = keep(boxShape(kProductSize));
        for (int i = 0; i < kShelves; ++i) {
            auto compound = std::make_unique<btCompoundShape>(false);
            for (int level = 0; level < kLevels; ++level)
                compound->addChildShape(btTransform(btQuaternion::getIdentity(), {0, surfaceY(level) - 1.0f, 0}), surface);
            // The body sits 1.0 up, midway between its boards, and the children are lowered by the
            // same amount: local heights -0.5 and 0.5 come out at 0.5 and 1.5 in the world.
            btRigidBody* shelf = body(keep(std::move(compound)), 0, shelfAt(i) + Vec3(0, 1.0f, 0));
            // Replaces the static flag that mass 0 gave the body, and must come before the body is
            // added to the world.
            shelf->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            world.addRigidBody(shelf, 2, 3);
            for (int level = 0; level < kLevels; ++level)
                for (int k = 0; k < kPerSurface; ++k) world.addRigidBody(body(product, 0.5f, productAt(i, level, k)), 2, 3);
        }
        btCollisionShape* slider = keep(boxShape(kSliderSize));
        for (int i = 0; i < kSliders; ++i) {
            sliders.push_back(body(slider, 1, sliderAt(i)));
            world.addRigidBody(sliders.back(), 2, 3);
        }
        btCollisionShape* walker = keep(boxShape(kWalkerSize));
        for (int i = 0; i < kWalkers; ++i) {
            auto* w = new btCollisionObject();
            objects.emplace_back(w);
            w->setCollisionShape(walker);
            w->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            w->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(walkerAt(i, 0))));
            world.addCollisionObject(w, 2, 3);
            walkers.push_back(w);
        }
        // With 0 substeps Bullet advances by exactly kDt. Its default would run fixed steps of
        // 1/60 s and carry the remainder over, so the work per call would differ from the
        // engine's.
        for (int i = 0; i < kSettleSteps; ++i) world.stepSimulation(kDt, 0);
    }

    ~RawShop() {
        // The objects are destroyed before the world, so they must leave it first, or its own
        // destructor would reach freed memory.
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    void tick() {
        if (n % 50 == 0)
            for (int i = 0; i < kSliders; ++i) {
                sliders[static_cast<size_t>(i)]->setLinearVelocity(bt(sliderVelocity(i, n)));
                // Setting a velocity does not wake a sleeping body in Bullet, so a slider that had
                // come to rest would stay put.
                sliders[static_cast<size_t>(i)]->activate(true);
            }
        for (int i = 0; i < kWalkers; ++i) {
            btCollisionObject* w = walkers[static_cast<size_t>(i)];
            w->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(walkerAt(i, n))));
            // Setting the transform leaves the broadphase box where it was; this moves it along
            // before the step looks for pairs.
            world.updateSingleAabb(w);
        }
        world.stepSimulation(kDt, 0);
        ++n;
    }

    /// The character's move done with Bullet's own queries, as the engine
    /// once did: the push-out contact test, then sweeps up by the step,
    /// across by the walk and down by the step, the fall and the skin.
    struct Mover {
        btCollisionWorld& world;
        // Bullet's capsule height is the cylinder part alone: 2 - 2 * 0.5 = 1.
        btCapsuleShape shape{kPlayerRadius, kPlayerHeight - 2 * kPlayerRadius};
        btCollisionObject me;
        btVector3 at = bt(kPlayerStart);
        explicit Mover(btCollisionWorld& w) : world(w) {
            me.setCollisionShape(&shape);
            me.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            me.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            // The world keeps the address of me, so a Mover must not be copied or moved and must
            // be destroyed before the world.
            world.addCollisionObject(&me, 2, 3);
        }
        ~Mover() { world.removeCollisionObject(&me); }

        struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
            Sweep(const btVector3& a, const btVector3& b, const btCollisionObject* m) : ClosestConvexResultCallback(a, b), self(m) {}
            const btCollisionObject* self;
            // Replaces the group and mask test altogether: the sweep ignores the capsule itself
            // and whatever gives no contact response, such as the walkers.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return obj != self && !(obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
            }
        };
        // Moves the capsule along delta up to one skin width short of the first hit and returns
        // the distance covered. A hit halfway along 0.3 gives 0.15 - 0.02 = 0.13; one nearer than
        // the skin gives 0, never a step back. The delta must not be zero, as normalized() divides
        // by its length.
        btScalar sweep(const btVector3& delta) {
            Sweep cb(at, at + delta, &me);
            world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), at),
                                  btTransform(btQuaternion::getIdentity(), at + delta), cb);
            const btScalar len = delta.length();
            const btScalar travel = cb.hasHit() ? std::max(btScalar(0), cb.m_closestHitFraction * len - kPlayerSkin) : len;
            at += delta.normalized() * travel;
            return travel;
        }
        void move(const Vec3& d) {
            struct Touch : btCollisionWorld::ContactResultCallback {
                btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                         const btCollisionObjectWrapper*, int, int) override {
                    return 0;
                }
            } touch;
            // Touch discards the contacts, so this adds the query's cost without changing at.
            world.contactTest(&me, touch);
            const btScalar lifted = sweep({0, kPlayerStep, 0});
            sweep({d.x, 0, d.z});
            // Undoes the lift actually achieved, which a low ceiling may have cut short, then adds
            // the fall and two skins. On open floor that is a sweep of 0.3 + 0.1 + 0.04 = 0.44
            // from y 1.32; the floor is met after 0.32, and stopping a skin short returns the
            // capsule to 1.02.
            sweep({0, -(lifted - d.y + 2 * kPlayerSkin), 0});
            me.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            world.updateSingleAabb(&me);
        }
    };

    bool raycast() {
        // Bullet wants an end point, so the direction is normalised first to make kRayLength the
        // true length.
        const Vec3 to = kRayFrom + glm::normalize(kRayDirection) * kRayLength;
        btCollisionWorld::ClosestRayResultCallback hit(bt(kRayFrom), bt(to));
        world.rayTest(bt(kRayFrom), bt(to), hit);
        return hit.hasHit();
    }
};

// --- the benchmarks -----------------------------------------------------------------

void BM_PhysicsStepBusyShop(benchmark::State& state) {
    Shop shop;
    for (auto _ : state) shop.tick();
    state.counters["touching_pairs"] = static_cast<double>(shop.scene.physics().touchingPairs());
}
BENCHMARK(BM_PhysicsStepBusyShop)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBusyShopRawBullet(benchmark::State& state) {
    RawShop shop;
    for (auto _ : state) shop.tick();
    // Bullet can keep a manifold for a pair whose boxes overlap without touching, so this need not
    // equal the engine's touching_pairs.
    state.counters["manifolds"] = shop.dispatcher.getNumManifolds();
}
BENCHMARK(BM_PhysicsStepBusyShopRawBullet)->Unit(benchmark::kMicrosecond);

void BM_RaycastBusyShop(benchmark::State& state) {
    Shop shop;
    int64_t hits = 0;
    for (auto _ : state) hits += shop.scene.physics().raycast(kRayFrom, kRayDirection, kRayLength) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
    // Reads 1 if at least one ray hit, 0 if the timings are of misses.
    state.counters["hit"] = hits > 0;
}
BENCHMARK(BM_RaycastBusyShop)->Unit(benchmark::kNanosecond);

void BM_RaycastBusyShopRawBullet(benchmark::State& state) {
    RawShop shop;
    int64_t hits = 0;
    for (auto _ : state) hits += shop.raycast() ? 1 : 0;
    benchmark::DoNotOptimize(hits);
    state.counters["hit"] = hits > 0;
}
BENCHMARK(BM_RaycastBusyShopRawBullet)->Unit(benchmark::kNanosecond);

void BM_CharacterMoveBusyShop(benchmark::State& state) {
    // The shop is never ticked in the loop: only the moves are timed, among bodies that stay where
    // they settled.
    ShopWithPlayer shop;
    int64_t n = 0;
    for (auto _ : state) shop.player->move(playerMove(n++));
    state.counters["grounded"] = shop.player->isGrounded();
}
BENCHMARK(BM_CharacterMoveBusyShop)->Unit(benchmark::kNanosecond);

void BM_CharacterMoveBusyShopRawBullet(benchmark::State& state) {
    RawShop shop;
    // Declared after the shop so that it is destroyed first, while the world it removes itself
    // from still exists.
    RawShop::Mover mover(shop.world);
    int64_t n = 0;
    for (auto _ : state) mover.move(playerMove(n++));
    benchmark::DoNotOptimize(mover.at);
}
BENCHMARK(BM_CharacterMoveBusyShopRawBullet)->Unit(benchmark::kNanosecond);

} // namespace
