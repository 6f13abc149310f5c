#include "engine/physics/character_motion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/nearby_solids.hpp"

namespace eng::physics {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;

class Mover {
public:
    Mover(btCollisionWorld& w, const ColliderRecord& c, const CharacterController& cc)
        : solids_(w, *static_cast<const btCapsuleShape*>(c.shape.get()), c.owner), skin_(std::max(cc.skinWidth, 0.001f)),
          walkable_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f))) - 1e-4f) {}

    bool walkable(const Vec3& n) const { return n.y >= walkable_; }
    float skin() const { return skin_; }

    /// Gathers the solids in the box the whole move can reach from `center`:
    /// up by the rise or the step, across by the walk (slides only shorten
    /// it), down by the fall and the feel for the ground.
    void gatherFor(const Vec3& center, const Vec3& displacement, float stepHeight) {
        const float across = std::hypot(displacement.x, displacement.z);
        const float up = std::max({displacement.y, across > kTiny ? stepHeight : 0.0f, 0.0f});
        const float down = std::max(-displacement.y, 0.0f) + 2 * skin_;
        const btVector3 c = toBt(center), half = solids_.capsuleHalf();
        solids_.cover(c - half - btVector3(across, down, across), c + half + btVector3(across, up, across));
    }

    SweepHit sweep(const Vec3& from, const Vec3& delta) { return solids_.sweep(from, delta); }

    /// Moves along `delta`, sliding along what it meets. Walls stay upright
    /// to the slide, so running into one never lifts the capsule.
    Vec3 slide(Vec3 pos, const Vec3& delta, uint32_t& flags) {
        Vec3 remaining = delta;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
            SweepHit h = sweep(pos, remaining);
            float len = glm::length(remaining);
            Vec3 dir = remaining / len;
            if (!h.hit) return pos + remaining;
            float travel = std::max(0.0f, h.distance - skin_);
            pos += dir * travel;
            Vec3 n = h.normal;
            if (!walkable(n)) {
                flags |= CollidedSides;
                n.y = 0;
                if (glm::length(n) < kTiny) break;
                n = glm::normalize(n);
            }
            Vec3 rest = dir * (len - travel);
            rest -= n * glm::dot(rest, n);
            if (glm::dot(rest, delta) <= 0) break;
            remaining = rest;
        }
        return pos;
    }

    /// Pushes the capsule out of solids it starts inside (something moved into it).
    Vec3 recover(Vec3 pos) {
        for (int i = 0; i < kRecoverIterations; ++i) {
            const btVector3 push = solids_.pushOut(pos);
            if (push.length() < 1e-4f) break;
            pos += fromBt(push);
        }
        return pos;
    }

private:
    NearbySolids solids_;
    float skin_;
    float walkable_;
};

} // namespace

namespace {

struct Attempt {
    MoveResult result;
    bool steepLanding = false;   ///< came down on ground too steep to stand on
};

/// `feet` is the height of the capsule's lowest point before the move.
Attempt attemptMove(Mover& mover, Vec3 pos, const Vec3& displacement, float stepHeight, float feet) {
    Attempt out;
    const Vec3 across(displacement.x, 0, displacement.z);
    const float rise = displacement.y;
    const bool walking = glm::length(across) > kTiny;

    // 1. Up: the move's rise, or room to climb a step while walking.
    float lifted = 0;
    float up = rise > 0 ? rise : (walking ? stepHeight : 0.0f);
    if (up > 0) {
        SweepHit h = mover.sweep(pos, {0, up, 0});
        float travel = h.hit ? std::max(0.0f, h.distance - mover.skin()) : up;
        pos.y += travel;
        if (rise > 0 && h.hit) out.result.flags |= CollidedAbove;
        if (rise <= 0) lifted = travel;
    }
    // 2. Across, sliding along walls.
    if (walking) pos = mover.slide(pos, across, out.result.flags);
    // 3. Down: the fall, the step back, and a feel for ground just below.
    if (rise <= 0) {
        float drop = lifted - rise;
        float feel = drop + 2 * mover.skin();
        SweepHit h = mover.sweep(pos, {0, -feel, 0});
        if (h.hit) {
            pos.y -= std::min(std::max(0.0f, h.distance - mover.skin()), feel);
            // The edge of a step is ground too, however it slopes.
            const bool onStep = lifted > 0 && h.point.y <= feet + stepHeight + mover.skin();
            if (mover.walkable(h.normal) || onStep) out.result.flags |= CollidedBelow;
            else {
                out.result.flags |= CollidedSides;
                out.steepLanding = true;
            }
        } else {
            pos.y -= drop;
        }
    }
    out.result.center = pos;
    return out;
}

} // namespace

MoveResult sweepCharacter(btCollisionWorld& world, const ColliderRecord& capsule, const CharacterController& cc,
                          const Vec3& center, const Vec3& displacement) {
    Mover mover(world, capsule, cc);
    const float stepHeight = std::max(cc.stepOffset, 0.0f);
    mover.gatherFor(center, displacement, stepHeight);
    const Vec3 start = mover.recover(center);
    const float feet = start.y - std::max(cc.height.get(), 2 * cc.radius) / 2;
    Attempt a = attemptMove(mover, start, displacement, stepHeight, feet);
    // A step that ends on the edge of something too high is no step: walk
    // the move again at the old height, against it as against a wall.
    if (a.steepLanding && stepHeight > 0) a = attemptMove(mover, start, displacement, 0, feet);
    return a.result;
}

} // namespace eng::physics
