// The character's exact capsule-box sweep and push-out against Bullet's own
// cast and contact test on the same shapes: boxes of several sizes (small
// ones rounded less), upright and turned, met on faces, edges and corners,
// from many distances and angles.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/capsule_box.hpp"

using namespace eng;
using namespace eng::physics;

namespace {

struct BoxCase {
    const char* name;
    Vec3 half;
    btQuaternion turn;
};

const BoxCase kBoxes[] = {
    {"floor slab", {3, 0.25f, 3}, btQuaternion::getIdentity()},
    {"step", {0.6f, 0.1f, 0.4f}, btQuaternion::getIdentity()},
    {"shelf turned about the vertical", {1.2f, 0.9f, 0.3f}, btQuaternion(btVector3(0, 1, 0), 0.6f)},
    {"small product", {0.08f, 0.12f, 0.05f}, btQuaternion(btVector3(0, 1, 0), -2.1f)},
    {"box lying on its side", {0.4f, 1.0f, 0.3f}, btQuaternion(btVector3(1, 0, 0), SIMD_HALF_PI)},
};

/// One case's box as a Bullet object.
struct Placed {
    Placed(const BoxCase& bc, const btTransform& where) : shape(makeBoxShape(bc.half)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(where);
    }
    std::unique_ptr<btBoxShape> shape;
    btCollisionObject object;
};

class CapsuleBoxTest : public testing::Test {
protected:
    btCapsuleShape capsule{0.4f, 1.0f};   // the player's kind: radius 0.4, 1.8 tall
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    UprightCapsule at(const btVector3& c) const { return {c, capsule.getHalfHeight(), capsule.getRadius()}; }

    /// How far the capsule at `c` stands off the box (negative: sunk in).
    btScalar gapAt(const btVector3& c, const btBoxShape& box, const btTransform& where) const {
        btScalar depth;
        btVector3 normal;
        EXPECT_EQ(capsuleBoxDepth(at(c), box, where, depth, normal), Exact::Hit);
        return -depth;
    }

    /// Bullet's sweep of the capsule against the box object, as the character's move asks it.
    bool bulletSweep(btCollisionObject& box, const btVector3& from, const btVector3& delta, SweepContact& out) {
        btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), from + delta);
        btCollisionWorld::ClosestConvexResultCallback cb(from, from + delta);
        btCollisionWorld::objectQuerySingle(&capsule, a, b, &box, box.getCollisionShape(), box.getWorldTransform(), cb, 0);
        if (!cb.hasHit()) return false;
        out = {cb.m_closestHitFraction, cb.m_hitNormalWorld.normalized(), cb.m_hitPointWorld};
        return true;
    }

    /// Bullet's deepest penetration of the capsule at `c` into the box, and its push direction.
    bool bulletDepth(btCollisionObject& box, const btVector3& c, btScalar& depth, btVector3& normal) {
        btCollisionObject probe;
        probe.setCollisionShape(&capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
        struct Deepest : btCollisionWorld::ContactResultCallback {
            const btCollisionObject* me;
            btScalar depth = -BT_LARGE_FLOAT;
            btVector3 normal{0, 0, 0};
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (-cp.getDistance() > depth) {
                    depth = -cp.getDistance();
                    normal = cp.m_normalWorldOnB * (w0->getCollisionObject() == me ? 1 : -1);
                }
                return 0;
            }
        } cb;
        cb.me = &probe;
        world.contactPairTest(&probe, &box, cb);
        depth = cb.depth;
        normal = cb.normal;
        return depth > -BT_LARGE_FLOAT;
    }
};

TEST_F(CapsuleBoxTest, SweepsMeetBoxesWhereBulletsCastDoes) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (const BoxCase& bc : kBoxes) {
        SCOPED_TRACE(bc.name);
        const btTransform where(bc.turn, btVector3(1.5f, -0.3f, 2));
        Placed placed(bc, where);
        const btBoxShape* shape = placed.shape.get();
        btCollisionObject& box = placed.object;
        int hits = 0, misses = 0;
        for (int i = 0; i < 3000; ++i) {
            // From somewhere around the box towards somewhere near it, some
            // moves reaching it, some stopping short, some passing by.
            const btVector3 reach = toBt(bc.half) + btVector3(1.5f, 2.0f, 1.5f);
            const btVector3 from = where(btVector3(unit(rng), unit(rng), unit(rng)) * reach);
            const btVector3 aim = where(btVector3(unit(rng), unit(rng), unit(rng)) * (toBt(bc.half) + btVector3(0.6f, 1.2f, 0.6f)));
            const btVector3 delta = (aim - from) * (0.3f + 1.2f * (unit(rng) + 1) / 2);
            SweepContact exact, bullet;
            const Exact e = sweepCapsuleBox(at(from), delta, *shape, where, exact);
            if (e == Exact::Unsure) continue;   // inside the inner box: Bullet's to answer
            const bool bulletHit = bulletSweep(box, from, delta, bullet);
            SCOPED_TRACE(testing::Message() << "case " << i << " from " << from.x() << "," << from.y() << "," << from.z()
                                            << " by " << delta.x() << "," << delta.y() << "," << delta.z());
            if (bulletHit && e == Exact::Hit) {
                ++hits;
                // The formula finds the touch itself; Bullet's advancement
                // stops up to a millimetre short of it. Starting in touch
                // or sunk in, both hit at once.
                if (exact.fraction > 0) EXPECT_NEAR(gapAt(from + delta * exact.fraction, *shape, where), 0, 1e-5f);
                else EXPECT_EQ(bullet.fraction, 0);
                EXPECT_LE((bullet.fraction - exact.fraction) * delta.length(), 1e-4f);
                EXPECT_LT(gapAt(from + delta * bullet.fraction, *shape, where), 1.001e-3f);
                EXPECT_GT(exact.normal.dot(bullet.normal), 0.995f);
                // Where the capsule's side meets a face or an edge along it
                // they touch along a line, and any point of it is right.
                if (std::abs(exact.normal.y()) > 0.05f) {
                    EXPECT_LT((exact.point - bullet.point).length(), 0.01f);
                }
            } else if (!bulletHit && e == Exact::Miss) {
                ++misses;
            } else {
                // Only grazing touches may part them: the closest approach within Bullet's millimetre.
                const btVector3 touch = from + delta * (e == Exact::Hit ? exact.fraction : bullet.fraction);
                EXPECT_LT(std::abs(gapAt(touch, *shape, where)), 2e-3f) << (e == Exact::Hit ? "only the formula hits" : "only Bullet hits");
            }
        }
        EXPECT_GT(hits, 300);
        EXPECT_GT(misses, 300);
    }
}

TEST_F(CapsuleBoxTest, PushOutMatchesBulletsContactTest) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (const BoxCase& bc : kBoxes) {
        SCOPED_TRACE(bc.name);
        const btTransform where(bc.turn, btVector3(-2, 0.5f, 1));
        Placed placed(bc, where);
        const btBoxShape* shape = placed.shape.get();
        btCollisionObject& box = placed.object;
        int deep = 0;
        for (int i = 0; i < 2000; ++i) {
            const btVector3 c = where(btVector3(unit(rng), unit(rng), unit(rng)) * (toBt(bc.half) + btVector3(0.6f, 1.1f, 0.6f)));
            btScalar depth, bulletDepth_;
            btVector3 normal, bulletNormal;
            if (capsuleBoxDepth(at(c), *shape, where, depth, normal) == Exact::Unsure) continue;
            const bool touching = bulletDepth(box, c, bulletDepth_, bulletNormal);
            if (depth <= 1e-4f) {   // the move reads only what sinks in
                if (touching) {
                    EXPECT_LE(bulletDepth_, 1e-3f) << "case " << i;
                }
                continue;
            }
            ++deep;
            ASSERT_TRUE(touching) << "case " << i;
            EXPECT_NEAR(depth, bulletDepth_, 1e-3f) << "case " << i;
            EXPECT_GT(normal.dot(bulletNormal), 0.999f) << "case " << i;
        }
        EXPECT_GT(deep, 100);
    }
}

TEST_F(CapsuleBoxTest, TurnedAgainstTheUprightAxisIsLeftToBullet) {
    auto shape = makeBoxShape({1, 1, 1});
    const btTransform tilted(btQuaternion(btVector3(1, 0, 1).normalized(), 0.3f), btVector3(0, 0, 0));
    SweepContact c;
    btScalar depth;
    btVector3 normal;
    EXPECT_EQ(sweepCapsuleBox(at({0, 3, 0}), {0, -2, 0}, *shape, tilted, c), Exact::Unsure);
    EXPECT_EQ(capsuleBoxDepth(at({0, 2, 0}), *shape, tilted, depth, normal), Exact::Unsure);
    // The axis through the inner box: deep inside, for Bullet's penetration solver.
    EXPECT_EQ(capsuleBoxDepth(at({0.2f, 0.5f, 0}), *shape, btTransform::getIdentity(), depth, normal), Exact::Unsure);
}

TEST_F(CapsuleBoxTest, TouchingAtTheStartHitsAtOnceUnlessTheMoveLeaves) {
    auto shape = makeBoxShape({2, 0.5f, 2});
    const btTransform flat = btTransform::getIdentity();
    const btVector3 onTop(0, 0.5f + 0.9f + 0.0005f, 0);   // half a millimetre above the top face
    SweepContact c;
    EXPECT_EQ(sweepCapsuleBox(at(onTop), {0, -0.1f, 0}, *shape, flat, c), Exact::Hit);
    EXPECT_EQ(c.fraction, 0);
    EXPECT_EQ(sweepCapsuleBox(at(onTop), {0, 0.1f, 0}, *shape, flat, c), Exact::Miss);
    EXPECT_EQ(sweepCapsuleBox(at(onTop), {1, 0, 0}, *shape, flat, c), Exact::Miss) << "runs along the top";
}

} // namespace
