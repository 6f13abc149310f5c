#include "engine/physics/capsule_box.hpp"
#include "engine/physics/slab_clip.hpp"

#include <algorithm>
#include <cmath>

namespace eng::physics {

namespace {

/// A sweep that starts this close to a shape touches it at once, as in
/// Bullet's conservative advancement (which stops within this distance).
constexpr btScalar kTouching = 0.001f;
/// The capsule's axis counts as running along a box axis when its share on
/// the other two is below this (exactly zero for boxes turned about the vertical).
constexpr btScalar kAlongAxis = 1e-5f;
/// Closer than this to the inner box, Bullet's GJK hands over to its
/// penetration solver: such overlaps are left to Bullet.
constexpr btScalar kCoreClearance = 1e-3f;

/// The capsule and the box in the box's frame. The capsule's axis segment
/// swept over the inner box makes a box again (the inner box grown by the
/// segment along the axis it runs along), so the capsule meets the box just
/// where its centre comes within `reach` of that grown box.
struct Frame {
    btVector3 center;   ///< the capsule's centre
    btVector3 grown;    ///< half extents of the inner box grown by the axis segment
    btVector3 core;     ///< half extents of the inner box
    btScalar margin;    ///< the box's rounding
    btScalar reach;     ///< the capsule's radius and the box's rounding
};

bool frameOf(const UprightCapsule& capsule, const btBoxShape& box, const btTransform& at, Frame& f) {
    const btMatrix3x3& basis = at.getBasis();
    const btVector3 up(basis[1][0], basis[1][1], basis[1][2]);   // the world's up in the box's axes
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (std::abs(up[k]) > std::abs(up[axis])) axis = k;
    for (int k = 0; k < 3; ++k)
        if (k != axis && std::abs(up[k]) > kAlongAxis) return false;
    f.core = box.getHalfExtentsWithoutMargin();
    f.grown = f.core;
    f.grown[axis] += capsule.halfHeight;
    f.margin = box.getMargin();
    f.reach = capsule.radius + f.margin;
    f.center = at.invXform(capsule.center);
    return true;
}

btVector3 clampTo(const btVector3& p, const btVector3& half) {
    return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
            std::clamp(p.z(), -half.z(), half.z())};
}

/// The first time in [0, 1] at which `from + t * d` comes within `radius` of
/// `point`, starting farther away; false if it never does.
bool reachPoint(const btVector3& from, const btVector3& d, const btVector3& point, btScalar radius, btScalar& t) {
    const btVector3 m = from - point;
    const btScalar b = m.dot(d), c = m.length2() - radius * radius;
    if (c <= 0 || b >= 0) return false;
    const btScalar a = d.length2(), disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t <= 1;
}

/// The first touch of `from + t * d` (t in [0, 1]) with the rounded edge of
/// the grown box that runs along axis `k` through `corner`: its side, then
/// the corners at both its ends. Keeps the earliest in `best`.
void touchEdge(const Frame& f, const btVector3& d, int k, const btVector3& corner, btScalar& best, btVector3& normal) {
    const btVector3& p = f.center;
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const btScalar mi = p[i] - corner[i], mj = p[j] - corner[j];
    const btScalar a = d[i] * d[i] + d[j] * d[j], b = mi * d[i] + mj * d[j];
    const btScalar c = mi * mi + mj * mj - f.reach * f.reach;
    if (a > 0 && c > 0 && b < 0) {
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar t = (-b - std::sqrt(disc)) / a;
            const btScalar along = p[k] + t * d[k];
            if (t <= 1 && t < best && std::abs(along) <= f.grown[k]) {
                best = t;
                normal.setValue(0, 0, 0);
                normal[i] = mi + t * d[i];
                normal[j] = mj + t * d[j];
            }
        }
    }
    for (btScalar end : {-f.grown[k], f.grown[k]}) {
        btVector3 s = corner;
        s[k] = end;
        btScalar t;
        if (reachPoint(p, d, s, f.reach, t) && t < best) {
            best = t;
            normal = p + d * t - s;
        }
    }
}

/// The first touch of the capsule's centre moving by `d` with the grown box
/// rounded by `reach`, from a start clear of it: the slab test against the
/// box grown by `reach` finds it on a face; entering that box beside an edge
/// or a corner, the rounded edges there decide.
bool firstTouch(const Frame& f, const btVector3& d, btScalar& t, btVector3& normal) {
    const btVector3& p = f.center;
    const btVector3 outer = f.grown + btVector3(f.reach, f.reach, f.reach);
    btScalar enter = 0, leave = 1;
    int axis = -1;
    if (!clipToSlabs(p, d, outer, enter, leave, axis)) return false;
    const btVector3 entry = p + d * enter;
    int beyond = 0, count = 0;   // the axes on which the entry lies beyond the grown box
    for (int k = 0; k < 3; ++k)
        if (std::abs(entry[k]) > f.grown[k]) {
            beyond |= 1 << k;
            ++count;
        }
    if (count <= 1) {
        if (axis < 0) return false;   // a start clear of the shape never lies on a face's slab
        t = enter;
        normal.setValue(0, 0, 0);
        normal[axis] = d[axis] > 0 ? -1 : 1;
        return true;
    }
    btVector3 corner;
    for (int k = 0; k < 3; ++k) corner[k] = entry[k] < 0 ? -f.grown[k] : f.grown[k];
    btScalar best = BT_LARGE_FLOAT;
    for (int k = 0; k < 3; ++k)
        if (count == 3 || !(beyond & (1 << k))) touchEdge(f, d, k, corner, best, normal);
    if (best > 1) return false;
    t = best;
    normal.normalize();
    return true;
}

void report(const Frame& f, const btTransform& at, const btVector3& centerThen, const btVector3& localNormal,
            btScalar t, SweepContact& contact) {
    contact.fraction = t;
    contact.normal = at.getBasis() * localNormal;
    contact.point = at(clampTo(centerThen, f.core) + localNormal * f.margin);
}

} // namespace

Exact sweepCapsuleBox(const UprightCapsule& capsule, const btVector3& delta, const btBoxShape& box,
                      const btTransform& at, SweepContact& contact) {
    Frame f;
    if (!frameOf(capsule, box, at, f)) return Exact::Unsure;
    const btVector3 d = delta * at.getBasis();   // into the box's axes
    const btVector3 gap = f.center - clampTo(f.center, f.grown);
    const btScalar distance = gap.length();
    if (distance < kCoreClearance) return Exact::Unsure;
    const btVector3 away = gap / distance;
    // Moving away from the box or along it: no touch, now or later (the
    // distance to a convex shape along a line falls first, if ever).
    if (-d.dot(away) <= SIMD_EPSILON) return Exact::Miss;
    if (distance - f.reach <= kTouching) {
        report(f, at, f.center, away, 0, contact);
        return Exact::Hit;
    }
    btScalar t;
    btVector3 normal;
    if (!firstTouch(f, d, t, normal)) return Exact::Miss;
    report(f, at, f.center + d * t, normal, t, contact);
    return Exact::Hit;
}

Exact capsuleBoxDepth(const UprightCapsule& capsule, const btBoxShape& box, const btTransform& at, btScalar& depth,
                      btVector3& normal) {
    Frame f;
    if (!frameOf(capsule, box, at, f)) return Exact::Unsure;
    const btVector3 gap = f.center - clampTo(f.center, f.grown);
    const btScalar distance = gap.length();
    if (distance < kCoreClearance) return Exact::Unsure;
    depth = f.reach - distance;
    normal = at.getBasis() * (gap / distance);
    return Exact::Hit;
}

} // namespace eng::physics
