#include "engine/physics/ray_walk.hpp"

#include <algorithm>

#include <immintrin.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace eng::physics {

namespace {

struct Pending {
    const btDbvtNode* node;
    btScalar enter;   ///< where the ray enters the node's bounds, as a share of the ray
};

/// The ray against boxes of bounds, as shares of the ray, through its
/// inverse direction (an axis the ray does not move along gets a huge
/// inverse, so that a start outside that slab misses and one inside spans
/// the whole ray). The three slabs go at once in one vector register each
/// for the near and the far sides; the fourth lane is held out.
struct RaySlabs {
    RaySlabs(const btVector3& origin, const btVector3& delta) {
        float inv[4] = {0, 0, 0, 0};
        for (int k = 0; k < 3; ++k) inv[k] = delta[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / delta[k];
        from = _mm_setr_ps(origin.x(), origin.y(), origin.z(), 0);
        inverse = _mm_loadu_ps(inv);
    }
    __m128 from, inverse;

    /// Where the ray enters the box within [0, 1]; false if it misses it there.
    bool enters(const btDbvtAabbMm& box, btScalar& enter) const {
        const __m128 lo = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(box.Mins().m_floats), from), inverse);
        const __m128 hi = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(box.Maxs().m_floats), from), inverse);
        const __m128 axes = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        // Entering: the latest near side and 0 (the fourth lane); leaving:
        // the earliest far side and 1.
        __m128 near = _mm_and_ps(_mm_min_ps(lo, hi), axes);
        __m128 far = _mm_or_ps(_mm_and_ps(_mm_max_ps(lo, hi), axes), _mm_andnot_ps(axes, _mm_set1_ps(1)));
        near = _mm_max_ps(near, _mm_shuffle_ps(near, near, _MM_SHUFFLE(1, 0, 3, 2)));
        near = _mm_max_ps(near, _mm_shuffle_ps(near, near, _MM_SHUFFLE(2, 3, 0, 1)));
        far = _mm_min_ps(far, _mm_shuffle_ps(far, far, _MM_SHUFFLE(1, 0, 3, 2)));
        far = _mm_min_ps(far, _mm_shuffle_ps(far, far, _MM_SHUFFLE(2, 3, 0, 1)));
        enter = std::max(_mm_cvtss_f32(near), btScalar(0));
        return enter <= _mm_cvtss_f32(far);
    }
};

/// The rest of a subtree too deep for the walk's stack, in the trees' order.
void walkSubtree(const RaySlabs& ray, const btDbvtNode* node, btScalar slackShare, RayVisitor& visitor) {
    btScalar enter;
    if (visitor.limit() == 0 || !ray.enters(node->volume, enter) || enter > visitor.limit() + slackShare) return;
    if (node->isleaf()) {
        visitor.visit(*static_cast<btBroadphaseProxy*>(node->data));
        return;
    }
    walkSubtree(ray, node->childs[0], slackShare, visitor);
    walkSubtree(ray, node->childs[1], slackShare, visitor);
}

} // namespace

void walkRay(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, btScalar slack,
             RayVisitor& visitor) {
    const RaySlabs ray(from, to - from);
    const btScalar length = (to - from).length();
    const btScalar slackShare = length > 0 ? slack / length : 0;
    // Depth-first, the nearer child on top; a tree deeper than the stack
    // (never met: Bullet keeps its trees balanced) is walked on by recursion.
    constexpr int kStack = 64;
    Pending stack[kStack];
    int size = 0;
    btScalar reach = visitor.limit() + slackShare;
    auto offer = [&](const btDbvtNode* node) {
        btScalar enter;
        if (!ray.enters(node->volume, enter) || enter > reach) return;
        if (size == kStack) {
            walkSubtree(ray, node, slackShare, visitor);
            reach = visitor.limit() + slackShare;
            return;
        }
        stack[size++] = {node, enter};
    };
    for (const btDbvt& tree : broadphase.m_sets)
        if (tree.m_root) offer(tree.m_root);
    if (size == 2 && stack[0].enter < stack[1].enter) std::swap(stack[0], stack[1]);
    while (size > 0) {
        const Pending p = stack[--size];
        if (p.enter > reach) continue;   // a nearer hit was found since it was offered
        if (p.node->isleaf()) {
            visitor.visit(*static_cast<btBroadphaseProxy*>(p.node->data));
            const btScalar limit = visitor.limit();
            if (limit == 0) return;
            reach = limit + slackShare;
            continue;
        }
        const int before = size;
        offer(p.node->childs[0]);
        offer(p.node->childs[1]);
        if (size == before + 2 && stack[before].enter < stack[before + 1].enter) std::swap(stack[before], stack[before + 1]);
    }
}

} // namespace eng::physics
