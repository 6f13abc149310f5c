#include "engine/nav/navigation_world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/nav_crowd.hpp"
#include "engine/scene.hpp"

namespace eng {

namespace {

constexpr float kArriveSlack = 0.1f;     // arrival tolerance even with no stopping distance
constexpr float kHeldUpSpeed = 0.25f;    // below this share of its speed an agent counts as held up
constexpr float kHeldUpSeconds = 0.5f;   // held up this long near the destination: arrived
constexpr float kTouchSlack = 0.3f;      // bodies this near count as touching
constexpr float kPileReach = 1.2f;       // bodies this near are at the edge of one pile
constexpr float kHeadway = 0.1f;         // getting this much nearer the destination is headway
constexpr float kStalledSeconds = 1.0f;  // held up this long without headway at a pile's edge: arrived
constexpr float kHandMoved = 1e-3f;      // an object this far from where its agent put it was moved by hand
constexpr float kTurnMinSpeed = 0.05f;   // slower than this an agent keeps its heading
constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.0f;
constexpr uint64_t kShortcutEvery = 4;   // crowd updates between two shortcut searches of an agent
constexpr float kFacing = 0.99999f;      // cosine of the angle (0.26 degrees) within which a walker faces its motion
constexpr float kPlanStride = 0.25f;     // the fastest walker goes at most this far in one crowd plan
constexpr int kMaxStepsPerPlan = 3;      // physics steps one crowd plan covers at most (more lets walkers bump)

} // namespace

NavigationWorld::NavigationWorld(Scene& scene) : scene_(scene) {}

NavigationWorld::~NavigationWorld() {
    for (NavAgent* a : agents_) a->walk_.world = nullptr;
}

// --- the mesh ------------------------------------------------------------------

bool NavigationWorld::bake() {
    NavBakeInput input;
    scene_.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components()) {
            if (!c->enabled) continue;
            if (auto* w = dynamic_cast<NavWalkable*>(c.get())) input.walkable.push_back(w->worldCorners());
            else if (auto* b = dynamic_cast<NavObstacle*>(c.get())) input.obstacles.push_back(b->worldCorners());
        }
    });
    // The crowd lives on the old mesh: both go before the new mesh is made.
    crowd_.reset();
    for (NavAgent* a : agents_) a->walk_.slot = -1;
    members_ = 0;
    mesh_ = bakeNavMesh(input, settings);
    if (mesh_) rebuildCrowd();
    return crowd_ != nullptr;
}

std::optional<Vec3> NavigationWorld::nearestPoint(const Vec3& p) const {
    return crowd_ ? crowd_->nearestPoint(p) : std::nullopt;
}

// --- the step ------------------------------------------------------------------

void NavigationWorld::update(float dt) {
    if (!crowd_ || dt <= 0) return;
    // Membership follows the shown state; an object moved by hand takes its
    // agent along. The crowd plans a few steps' walking at once; in the steps
    // between, each walker's object goes on along its agent's velocity, so
    // bodies and volumes still move every step. A plan covers at most a
    // short stretch of the fastest walk: a chase is planned every step.
    float fastest = 0;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavAgent& a = *agents_[i];
        if (!wantsMesh(a)) leave(a);
        else if (a.walk_.slot < 0) join(a);
        else if (glm::length(a.object()->position() - a.walk_.written) > kHandMoved)
            place(a, a.object()->position() - Vec3(0, a.baseOffset, 0));
        const NavAgent::Walk& w = a.walk_;
        if (w.slot >= 0 && w.hasDestination && !w.arrived && !a.isStopped) fastest = std::max(fastest, a.speed);
    }
    pending_ += dt;
    const int every = std::clamp(static_cast<int>(kPlanStride / (std::max(fastest, 0.1f) * dt)), 1, kMaxStepsPerPlan);
    if (++stepsSinceUpdate_ < every) {
        for (NavAgent* a : agents_)
            if (a->walk_.slot >= 0) carry(*a, dt);
        return;
    }
    const float span = pending_;
    pending_ = 0;
    stepsSinceUpdate_ = 0;
    for (NavAgent* a : agents_) {
        if (a->walk_.slot < 0) continue;
        const bool held = a->isStopped || a->speed <= 0;
        park(*a, held);
        if (a->walk_.slot < 0) continue;
        crowd_->reshape(a->walk_.slot, shapeOf(*a));
        if (!held) continue;
        crowd_->halt(a->walk_.slot);
        // Held after being carried on: the agent stands where its object does.
        const Vec3 at = a->walk_.written - Vec3(0, a->baseOffset, 0);
        if (glm::length(at - crowd_->position(a->walk_.slot)) > kHandMoved) crowd_->slideTo(a->walk_.slot, at);
    }
    crowd_->update(span);
    ++updates_;
    for (NavAgent* a : agents_)
        if (a->walk_.slot >= 0) follow(*a, dt, span);
}

void NavigationWorld::carry(NavAgent& a, float dt) {
    if (a.isStopped || a.speed <= 0) return;   // held: stands where it is
    Vec3 v = crowd_->velocity(a.walk_.slot);
    v.y = 0;   // the height follows the mesh at the next update
    if (v == Vec3(0)) return;
    SceneObject& obj = *a.object();
    obj.setPosition(a.walk_.written + v * dt);
    a.walk_.written = obj.position();
    turn(a, v, dt);
}

void NavigationWorld::turn(NavAgent& a, const Vec3& v, float dt) {
    // Face the motion, turning at most the agent's angular speed. Worked out
    // on the flat directions themselves, not their angles: a walker turns
    // nearly every step as its course bends round others.
    const float flatSpeed = std::hypot(v.x, v.z);
    if (flatSpeed <= kTurnMinSpeed) return;
    SceneObject& obj = *a.object();
    const Vec3 f = obj.forward();
    const float along = f.x * v.x + f.z * v.z;
    if (along > kFacing * flatSpeed) return;   // already faces it: a walker going straight
    float dirX = v.x / flatSpeed, dirZ = v.z / flatSpeed;
    const float flatForward = std::hypot(f.x, f.z);
    const float maxTurn = std::max(0.0f, a.angularSpeed) * dt * kDeg;
    if (flatForward > 1e-6f && maxTurn < kPi) {
        if (maxTurn != turnStep_.angle) turnStep_ = {maxTurn, std::cos(maxTurn), std::sin(maxTurn)};
        // Further off than this step's turn: the forward turned by it, towards the motion.
        if (along < turnStep_.cos * flatForward * flatSpeed) {
            const float fx = f.x / flatForward, fz = f.z / flatForward;
            const float s = (v.x * fz - v.z * fx) >= 0 ? turnStep_.sin : -turnStep_.sin;
            dirX = fx * turnStep_.cos + fz * s;
            dirZ = fz * turnStep_.cos - fx * s;
        }
    }
    // A turn about the vertical by the yaw whose forward is (dirX, 0, dirZ):
    // the half angle's quaternion, unnormalised.
    obj.setRotation(1 + dirZ > 1e-6f ? Quat(1 + dirZ, 0, dirX, 0) : Quat(0, 0, 1, 0));
}

void NavigationWorld::follow(NavAgent& a, float dt, float span) {
    NavAgent::Walk& w = a.walk_;
    SceneObject& obj = *a.object();
    obj.setPosition(crowd_->position(w.slot) + Vec3(0, a.baseOffset, 0));
    w.written = obj.position();
    const Vec3 v = crowd_->velocity(w.slot);
    turn(a, v, dt);

    if (!w.hasDestination || w.arrived) return;
    const float left = crowd_->remainingDistance(w.slot, crowd_->position(w.slot), w.target);
    const bool moving = !a.isStopped && a.speed > 0;
    if (moving && std::hypot(v.x, v.z) < kHeldUpSpeed * a.speed) w.heldUp += span;
    else w.heldUp = 0;
    const bool heldUp = w.heldUp >= kHeldUpSeconds;
    // Headway: the distance left shrinking by a little since the last headway.
    if (!moving || left < w.nearest - kHeadway) {
        w.nearest = left;
        w.stalled = 0;
    } else {
        w.stalled += span;
    }
    const bool stalled = heldUp && w.stalled >= kStalledSeconds;
    if (left <= std::max(a.stoppingDistance, kArriveSlack) ||
        (heldUp && (left <= a.arrivalRadius || nearArrived(a, kTouchSlack))) || (stalled && nearArrived(a, kPileReach))) {
        w.arrived = true;
        crowd_->clearTarget(w.slot);
    }
}

void NavigationWorld::park(NavAgent& a, bool held) {
    NavAgent::Walk& w = a.walk_;
    if (held && !w.parked && w.hasDestination && !w.arrived) {
        crowd_->clearTarget(w.slot);
        w.parked = true;
    } else if (!held && w.parked) {
        w.parked = false;
        if (w.hasDestination && !w.arrived) steer(a);
    }
}

bool NavigationWorld::nearArrived(const NavAgent& a, float slack) const {
    // Walkers sent to one spot pile up around it: one held up against a
    // walker that already arrived there has arrived too, however large the
    // pile; so has one kept off at the pile's edge, getting no nearer.
    const Vec3 at = crowd_->position(a.walk_.slot);
    for (const NavAgent* other : agents_) {
        const NavAgent::Walk& o = other->walk_;
        if (other == &a || o.slot < 0 || !o.arrived || !o.hasDestination) continue;
        if (glm::length(o.target - a.walk_.target) > a.arrivalRadius) continue;
        const Vec3 gap = crowd_->position(o.slot) - at;
        if (std::hypot(gap.x, gap.z) <= a.radius + other->radius + slack) return true;
    }
    return false;
}

// --- crowd membership -----------------------------------------------------------

void NavigationWorld::enlist(NavAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
}

void NavigationWorld::dismiss(NavAgent& a) {
    leave(a);
    std::erase(agents_, &a);
    a.walk_.world = nullptr;
}

bool NavigationWorld::wantsMesh(const NavAgent& a) const {
    return a.enabled && a.object() && a.object()->activeInHierarchy();
}

bool NavigationWorld::join(NavAgent& a) {
    NavAgent::Walk& w = a.walk_;
    if (w.slot >= 0) return true;
    if (!crowd_ || !wantsMesh(a)) return false;
    if (members_ >= crowd_->capacity()) {
        rebuildCrowd();   // joins every shown agent, this one too
        return w.slot >= 0;
    }
    const Vec3 ground = a.object()->position() - Vec3(0, a.baseOffset, 0);
    w.slot = crowd_->add(ground, shapeOf(a));
    if (w.slot < 0) return false;
    ++members_;
    w.heldUp = 0;
    w.nearest = std::numeric_limits<float>::infinity();
    w.stalled = 0;
    // An agent off the mesh stands on its nearest point from now on.
    a.object()->setPosition(crowd_->position(w.slot) + Vec3(0, a.baseOffset, 0));
    w.written = a.object()->position();
    if (w.hasDestination && !w.arrived) steer(a);
    return true;
}

void NavigationWorld::leave(NavAgent& a) {
    if (a.walk_.slot < 0) return;
    if (crowd_) crowd_->remove(a.walk_.slot);
    a.walk_.slot = -1;
    --members_;
}

void NavigationWorld::rebuildCrowd() {
    crowd_.reset();
    for (NavAgent* a : agents_) a->walk_.slot = -1;
    members_ = 0;
    if (!mesh_) return;
    int capacity = 64;
    while (capacity < 2 * static_cast<int>(agents_.size())) capacity *= 2;
    crowd_ = std::make_unique<NavCrowd>(*mesh_, capacity);
    if (!crowd_->ready()) {
        crowd_.reset();
        return;
    }
    for (NavAgent* a : agents_) join(*a);
}

void NavigationWorld::place(NavAgent& a, const Vec3& ground) {
    leave(a);
    a.object()->setPosition(ground + Vec3(0, a.baseOffset, 0));
    join(a);
}

CrowdAgentShape NavigationWorld::shapeOf(const NavAgent& a) const {
    CrowdAgentShape s;
    s.radius = std::max(0.01f, a.radius);
    s.height = std::max(0.01f, a.height);
    s.maxSpeed = a.isStopped ? 0.0f : std::max(0.0f, a.speed);
    s.maxAcceleration = std::max(0.0f, a.acceleration);
    // Avoidance is pointless for one that stands still; for the others the
    // crowd steers round those that can come near.
    const bool standsStill =
        s.maxSpeed == 0 && a.walk_.slot >= 0 && (a.walk_.parked || crowd_->wantsNoSpeed(a.walk_.slot));
    s.avoidOthers = a.walk_.slot >= 0 && !standsStill;
    // A straighter way past the next corner is looked for every fourth
    // update, the agents taking turns: the search is a ray along the mesh
    // for each of them, and a way found a few steps later changes little.
    s.shortcut = a.walk_.slot < 0 || (updates_ + static_cast<uint64_t>(a.walk_.slot)) % kShortcutEvery == 0;
    return s;
}

// --- what agents ask -------------------------------------------------------------

bool NavigationWorld::steer(NavAgent& a) {
    NavAgent::Walk& w = a.walk_;
    if (w.slot < 0) {
        // Joining steers towards the destination already set.
        return join(a) && w.hasDestination;
    }
    w.parked = false;   // a target again; the next step parks it anew if it is still held
    std::optional<Vec3> reached = crowd_->steer(w.slot, w.requested);
    if (!reached) {
        w.hasDestination = false;
        crowd_->clearTarget(w.slot);
        return false;
    }
    w.target = *reached;
    return true;
}

bool NavigationWorld::warp(NavAgent& a, const Vec3& ground) {
    if (!a.object()) return false;
    place(a, ground);
    return a.walk_.slot >= 0;
}

float NavigationWorld::remainingDistance(const NavAgent& a) const {
    const NavAgent::Walk& w = a.walk_;
    if (!w.hasDestination) return 0;
    if (w.slot < 0) return glm::length(w.target - (a.object()->position() - Vec3(0, a.baseOffset, 0)));
    // From where the agent last put its object, which runs ahead of the crowd between updates.
    const Vec3 at = w.written - Vec3(0, a.baseOffset, 0);
    if (w.arrived) return glm::length(w.target - at);
    return crowd_->remainingDistance(w.slot, at, w.target);
}

Vec3 NavigationWorld::velocity(const NavAgent& a) const {
    return a.walk_.slot >= 0 ? crowd_->velocity(a.walk_.slot) : Vec3(0);
}

} // namespace eng
