#include "engine/physics/trigger_overlap.hpp"

#include <cmath>
#include <new>
#include <typeinfo>

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace eng::physics {

namespace {
/// A basis turned only about the vertical: its up axis exactly (0, 1, 0).
bool upright(const btMatrix3x3& m) {
    return m[0][1] == 0 && m[2][1] == 0 && m[1][0] == 0 && m[1][2] == 0;
}
} // namespace

bool boxesOverlap(const btVector3& ha, const btTransform& a, const btVector3& hb, const btTransform& b) {
    // Separating axes of two boxes: the three faces of each and the nine
    // edge crossings, in A's frame (B's axes as the columns of r).
    constexpr float kParallel = 1e-6f;   // keeps crossings of parallel edges from deciding anything
    const btVector3 t = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    // Most trigger pairs hold one box's centre inside the other (a walker in
    // a zone): that is an overlap without testing any axis.
    if (std::fabs(t[0]) <= ha[0] && std::fabs(t[1]) <= ha[1] && std::fabs(t[2]) <= ha[2]) return true;
    const btVector3 tb = (a.getOrigin() - b.getOrigin()) * b.getBasis();
    if (std::fabs(tb[0]) <= hb[0] && std::fabs(tb[1]) <= hb[1] && std::fabs(tb[2]) <= hb[2]) return true;
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());
    float ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(r[i][j]) + kParallel;
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        const float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(d) > ra + hb[j]) return false;
    }
    // Two boxes turned only about the vertical (walkers' volumes, zones):
    // every edge crossing is the vertical or a face normal already tested.
    if (upright(a.getBasis()) && upright(b.getBasis())) return true;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            const float d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(d) > ra + rb) return false;
        }
    }
    return true;
}

namespace {

/// The overlap test of a box pair with a trigger on one side.
class TriggerBoxBox : public btActivatingCollisionAlgorithm {
public:
    TriggerBoxBox(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                  const btCollisionObjectWrapper* w1)
        : btActivatingCollisionAlgorithm(ci, w0, w1),
          half0_(halfOf(*w0->getCollisionShape())),
          half1_(halfOf(*w1->getCollisionShape())) {
        if (m_dispatcher->needsCollision(w0->getCollisionObject(), w1->getCollisionObject()))
            manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
    }
    ~TriggerBoxBox() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_) return;
        const btTransform& t0 = w0->getWorldTransform();
        const btTransform& t1 = w1->getWorldTransform();
        // As a compound's child, Bullet's compound test refreshes the
        // manifold itself, and may take the point away: read it.
        marked_ = manifold_->getNumContacts() > 0;
        // Through the result, which stamps the point with the child boxes of
        // a compound: the event step reads from them which collider touches.
        mark(boxesOverlap(half0_, t0, half1_, t1), t0, t1, result);
    }

    /// The same test for the pair that holds this algorithm (its two
    /// objects' whole boxes, in the pair's order, as when it was made), read
    /// straight from its objects; their bounds first, which are up to date
    /// whenever the pairs are tested and hold each box with its margin. Only
    /// this algorithm writes to its manifold here: whether it holds the
    /// point is known without reading it.
    btPersistentManifold* retest(const btBroadphasePair& pair) {
        if (!manifold_) return nullptr;
        const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const btTransform& t0 = o0->getWorldTransform();
        const btTransform& t1 = o1->getWorldTransform();
        const bool overlap = TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax,
                                                  pair.m_pProxy1->m_aabbMin, pair.m_pProxy1->m_aabbMax) &&
                             boxesOverlap(half0_, t0, half1_, t1);
        if (!overlap && !marked_) return nullptr;
        mark(overlap, t0, t1, nullptr);
        return manifold_;
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& out) override {
        if (manifold_) out.push_back(manifold_);
    }

private:
    static btVector3 halfOf(const btCollisionShape& box) {
        return static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin();
    }

    /// The marker point says "overlapping" for as long as it stays; where
    /// it lies is never read, so a kept overlap leaves it as it is. Without
    /// a result (a pair of two plain boxes) the point is added as a result
    /// for two whole objects would add it.
    void mark(bool overlap, const btTransform& t0, const btTransform& t1, btManifoldResult* result) {
        if (overlap == marked_) return;
        marked_ = overlap;
        if (!overlap) {
            manifold_->clearManifold();
            return;
        }
        // One point between the centres: the event step only counts points
        // (and reads their child boxes).
        btVector3 normal = t0.getOrigin() - t1.getOrigin();
        normal = normal.length2() > 1e-12f ? normal.normalized() : btVector3(0, 1, 0);
        const btVector3 middle = (t0.getOrigin() + t1.getOrigin()) * 0.5f;
        if (result) {
            result->setPersistentManifold(manifold_);
            result->addContactPoint(normal, middle, -1e-3f);
            return;
        }
        btManifoldPoint point(t0.invXform(middle), t1.invXform(middle), normal, -1e-3f);
        point.m_positionWorldOnA = point.m_positionWorldOnB = middle;
        point.m_partId0 = point.m_partId1 = point.m_index0 = point.m_index1 = -1;
        manifold_->addManifoldPoint(point);
    }

    btPersistentManifold* manifold_ = nullptr;
    // The boxes' half extents with margin (a side's box changes only out of
    // the world, which ends the pair), and whether the manifold holds the point.
    btVector3 half0_, half1_;
    bool marked_ = false;
};

struct BoxBoxCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
        const bool trigger = !w0->getCollisionObject()->hasContactResponse() ||
                             !w1->getCollisionObject()->hasContactResponse();
        if (trigger) return new (ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxBox))) TriggerBoxBox(ci, w0, w1);
        return new (ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(btBoxBoxCollisionAlgorithm)))
            btBoxBoxCollisionAlgorithm(nullptr, ci, w0, w1);
    }
};

} // namespace

std::unique_ptr<btCollisionAlgorithmCreateFunc> makeBoxBoxCreateFunc() { return std::make_unique<BoxBoxCreateFunc>(); }

bool triggerBoxAlgorithm(const btCollisionAlgorithm& algorithm) { return typeid(algorithm) == typeid(TriggerBoxBox); }

btPersistentManifold* retestTriggerBoxes(btBroadphasePair& pair) {
    return static_cast<TriggerBoxBox*>(pair.m_algorithm)->retest(pair);
}

} // namespace eng::physics
