#include "game/player/put_down_room.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"

namespace game::hand {

namespace {
/// A thing may be this much taller than its gap, and dip this far into a
/// solid unnoticed: a thing set on a board meets its face exactly.
constexpr float kSlack = 0.01f;
/// How far towards the footprint's corners the outer rays stand.
constexpr float kFootprintShare = 0.8f;
/// A loose body this many times heavier than the thing does not give way to
/// it: a shelf to a product. Things of like weight push each other aside.
constexpr float kFirmMassRatio = 10;
/// A hit this near a line's start is the face the line starts on.
constexpr float kOnFace = 0.0005f;
/// Faces a vertical line is followed through.
constexpr int kMaxHits = 12;

bool isUnder(const eng::SceneObject* o, const eng::SceneObject* root) {
    return o && root && (o == root || o->isDescendantOf(root));
}

struct Box {
    eng::Vec3 centre;
    eng::Vec3 axes[3];
    eng::Vec3 half;
};

Box worldBox(const eng::SceneObject& thing, const eng::BoxCollider& box) {
    const eng::Vec3 scale = thing.lossyScale();
    const eng::Quat rotation = thing.rotation();
    Box b;
    b.centre = thing.transformPoint(box.center.get());
    b.axes[0] = rotation * eng::Vec3(1, 0, 0);
    b.axes[1] = rotation * eng::Vec3(0, 1, 0);
    b.axes[2] = rotation * eng::Vec3(0, 0, 1);
    b.half = glm::abs(box.size.get() * scale) * 0.5f;
    return b;
}

/// Half the box's height in the world: how far it reaches above and below its middle.
float verticalReach(const Box& b) {
    return std::abs(b.axes[0].y) * b.half.x + std::abs(b.axes[1].y) * b.half.y + std::abs(b.axes[2].y) * b.half.z;
}

/// Whether a hit solid stays put when a thing of `mass` is pushed against it.
bool holdsFirm(const eng::RaycastHit& hit, float mass, const eng::SceneObject& thing, const eng::SceneObject* ignore) {
    if (!hit.collider || isUnder(hit.object, &thing) || isUnder(hit.object, ignore)) return false;
    if (const auto* box = dynamic_cast<const eng::BoxCollider*>(hit.collider); box && box->isTrigger) return false;
    const eng::RigidBody* body = hit.rigidBody;
    return !body || body->isKinematic || body->mass >= kFirmMassRatio * mass;
}

/// The heights of the faces of firm solids met along a vertical ray from
/// `from` over `length`: going down the tops, going up the bottoms. After a
/// face the ray goes on from just inside the solid, which it leaves unseen.
std::vector<float> facesAlong(eng::Scene& scene, eng::Vec3 from, eng::Vec3 dir, float length, float mass,
                              const eng::SceneObject& thing, const eng::SceneObject* ignore) {
    std::vector<float> faces;
    float travelled = 0;
    for (int i = 0; i < kMaxHits && travelled < length; ++i) {
        auto hit = scene.physics().raycast(from, dir, length - travelled);
        if (!hit) break;
        // A face the line starts on belongs to a solid it starts in or leaves.
        const bool startsOnIt = travelled == 0 && hit->distance < kOnFace;
        if (!startsOnIt && holdsFirm(*hit, mass, thing, ignore)) faces.push_back(hit->point.y);
        const float step = hit->distance + 0.001f;
        from += dir * step;
        travelled += step;
    }
    return faces;
}

struct Span {
    float from, to;
};

/// The firm solids along one vertical line between `low` and `high`, from
/// the faces found going down (tops) and going up (bottoms).
std::vector<Span> solidsBetween(float low, float high, const std::vector<float>& tops, const std::vector<float>& bottoms) {
    std::vector<std::pair<float, int>> faces;   // a bottom enters a solid going up, a top leaves it
    for (float y : bottoms) faces.emplace_back(y, +1);
    for (float y : tops) faces.emplace_back(y, -1);
    std::sort(faces.begin(), faces.end());
    std::vector<Span> solids;
    int depth = !faces.empty() && faces.front().second < 0 ? 1 : 0;   // the line starts inside a solid
    float start = low;
    for (const auto& [y, turn] : faces) {
        const int before = depth;
        depth = std::max(0, depth + turn);
        if (before == 0 && depth > 0) start = y;
        if (before > 0 && depth == 0) solids.push_back({start, y});
    }
    if (depth > 0) solids.push_back({start, high});
    return solids;
}

/// Whether a thing spanning `lo` to `hi` on this line is free, or dips into
/// one solid at one end with a gap tall enough on the other side to be
/// pushed into. A solid within its span, or one at each end, holds it fast.
bool lineHasRoom(float lo, float hi, const std::vector<Span>& solids) {
    const float height = hi - lo;
    std::vector<size_t> met;
    for (size_t i = 0; i < solids.size(); ++i)
        if (solids[i].from < hi - kSlack && solids[i].to > lo + kSlack) met.push_back(i);
    if (met.empty()) return true;
    if (met.size() > 1) return false;
    const size_t i = met.front();
    const Span& solid = solids[i];
    const float inf = std::numeric_limits<float>::infinity();
    if (solid.from <= lo && solid.to >= hi) return true;   // a corner in a solid beside it: pushed aside
    if (solid.from <= lo && solid.to < hi) {   // dips into what is below: pushed up
        const float ceiling = i + 1 < solids.size() ? solids[i + 1].from : inf;
        return ceiling - solid.to >= height - kSlack;
    }
    if (solid.to >= hi && solid.from > lo) {   // dips into what is above: pushed down
        const float floor = i > 0 ? solids[i - 1].to : -inf;
        return solid.from - floor >= height - kSlack;
    }
    return false;
}
} // namespace

bool hasRoom(eng::Scene& scene, const eng::SceneObject& thing, const eng::SceneObject* ignore) {
    const auto* box = thing.get<eng::BoxCollider>();
    if (!box) return true;
    const Box b = worldBox(thing, *box);
    const float reach = verticalReach(b);
    if (reach <= kSlack) return true;
    const auto* body = thing.get<eng::RigidBody>();
    const float mass = body ? body->mass.get() : 0;
    // Five vertical lines through the box's footprint (its middle and four
    // points towards its corners), each looked along from half the box's
    // height beyond its bottom to as far beyond its top.
    int across[3] = {0, 1, 2};   // the two axes that lie most across the vertical span the footprint
    std::sort(across, across + 3, [&](int i, int j) { return std::abs(b.axes[i].y) < std::abs(b.axes[j].y); });
    const eng::Vec3 toSide = b.axes[across[0]] * (b.half[across[0]] * kFootprintShare);
    const eng::Vec3 toFront = b.axes[across[1]] * (b.half[across[1]] * kFootprintShare);
    const eng::Vec3 points[] = {b.centre, b.centre + toSide + toFront, b.centre + toSide - toFront,
                                b.centre - toSide + toFront, b.centre - toSide - toFront};
    const eng::Vec3 up(0, 1, 0);
    const float low = b.centre.y - 3 * reach, high = b.centre.y + 3 * reach;
    for (const eng::Vec3& at : points) {
        const eng::Vec3 bottom{at.x, low, at.z}, top{at.x, high, at.z};
        const auto tops = facesAlong(scene, top, -up, high - low, mass, thing, ignore);
        const auto bottoms = facesAlong(scene, bottom, up, high - low, mass, thing, ignore);
        const auto solids = solidsBetween(low, high, tops, bottoms);
        if (!lineHasRoom(b.centre.y - reach, b.centre.y + reach, solids)) return false;
    }
    return true;
}

} // namespace game::hand
