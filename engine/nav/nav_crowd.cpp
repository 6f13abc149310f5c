#include "engine/nav/nav_crowd.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/nav_path_follow.hpp"

namespace eng {

namespace {

constexpr int kQueryNodes = 8192;
constexpr int kMaxPath = 2048;
constexpr unsigned char kAvoidance = 1;   // index of the "medium" avoidance set below
constexpr float kTopologyEvery = 0.5f;    // seconds between two searches of a path's front, per agent
// Two agents whose courses pass farther apart than their radii and this
// within the avoidance horizon need not steer round each other this update.
constexpr float kNearMiss = 0.5f;
// How an agent steered round others in the last update.
constexpr unsigned char kNone = 0, kSampled = 1, kHeld = 2;

// A search box that starts at an agent's size and grows until it covers
// any mesh a town could hold.
constexpr float kSearchExtents[][3] = {{2, 4, 2}, {8, 8, 8}, {32, 32, 32}, {256, 128, 256}, {4096, 1024, 4096}};

const float* raw(const Vec3& v) { return &v.x; }
Vec3 vec(const float* f) { return {f[0], f[1], f[2]}; }

dtCrowdAgentParams paramsOf(const CrowdAgentShape& s) {
    dtCrowdAgentParams p{};
    p.radius = s.radius;
    p.height = s.height;
    p.maxAcceleration = s.maxAcceleration;
    p.maxSpeed = s.maxSpeed;
    p.collisionQueryRange = s.radius * 8.0f;
    p.pathOptimizationRange = s.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (s.shortcut) p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    // Avoidance is switched on update by update (NavCrowd::update).
    p.obstacleAvoidanceType = kAvoidance;
    p.queryFilterType = 0;
    return p;
}

} // namespace

void NavCrowd::QueryFree::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
void NavCrowd::CrowdFree::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavCrowd::NavCrowd(const dtNavMesh& mesh, int capacity, float maxAgentRadius)
    : query_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()), path_(kMaxPath),
      follow_(static_cast<size_t>(capacity)), mayAvoid_(static_cast<size_t>(capacity)),
      wallsGathered_(static_cast<size_t>(capacity)), avoidance_(static_cast<size_t>(capacity)), capacity_(capacity) {
    // Detour's crowd takes a mutable mesh but only reads it.
    auto* nav = const_cast<dtNavMesh*>(&mesh);
    ready_ = query_ && crowd_ && dtStatusSucceed(query_->init(nav, kQueryNodes)) &&
             crowd_->init(capacity, maxAgentRadius, nav);
    if (!ready_) return;
    // Avoidance presets from coarse to fine; walkers use the second, which
    // keeps them clear of each other at half the cost of the finer ones.
    const struct { unsigned char divs, rings, depth; } presets[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams a = *crowd_->getObstacleAvoidanceParams(0);
        a.velBias = 0.5f;
        a.adaptiveDivs = presets[i].divs;
        a.adaptiveRings = presets[i].rings;
        a.adaptiveDepth = presets[i].depth;
        crowd_->setObstacleAvoidanceParams(i, &a);
    }
}

NavCrowd::~NavCrowd() = default;

std::optional<Vec3> NavCrowd::nearestPoint(const Vec3& p) const {
    dtQueryFilter filter;
    for (const auto& extents : kSearchExtents) {
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusSucceed(query_->findNearestPoly(raw(p), extents, &filter, &ref, nearest)) && ref)
            return vec(nearest);
    }
    return std::nullopt;
}

int NavCrowd::add(const Vec3& position, const CrowdAgentShape& shape) {
    std::optional<Vec3> onMesh = nearestPoint(position);
    if (!onMesh) return -1;
    dtCrowdAgentParams p = paramsOf(shape);
    const int slot = crowd_->addAgent(raw(*onMesh), &p);
    if (slot < 0) return slot;
    follow_[static_cast<size_t>(slot)] = {};
    mayAvoid_[static_cast<size_t>(slot)] = shape.avoidOthers;
    wallsGathered_[static_cast<size_t>(slot)] = false;
    avoidance_[static_cast<size_t>(slot)] = kNone;
    return slot;
}

void NavCrowd::remove(int slot) {
    crowd_->removeAgent(slot);
    follow_[static_cast<size_t>(slot)] = {};
}

void NavCrowd::reshape(int slot, const CrowdAgentShape& shape) {
    dtCrowdAgentParams p = paramsOf(shape);
    crowd_->updateAgentParameters(slot, &p);
    mayAvoid_[static_cast<size_t>(slot)] = shape.avoidOthers;
}

std::optional<Vec3> NavCrowd::steer(int slot, const Vec3& target) {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    if (!ag || !ag->active) return std::nullopt;
    const dtPolyRef start = ag->corridor.getFirstPoly();
    if (!start) return std::nullopt;
    const dtQueryFilter* filter = crowd_->getFilter(0);
    dtPolyRef end = 0;
    float endPos[3];
    for (const auto& extents : kSearchExtents)
        if (dtStatusSucceed(query_->findNearestPoly(raw(target), extents, filter, &end, endPos)) && end) break;
    if (!end) return std::nullopt;
    int count = 0;
    dtStatus status = query_->findPath(start, end, ag->npos, endPos, filter, path_.data(), &count, kMaxPath);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    // A target on ground no path reaches: walk to the closest point that is reached.
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || path_[static_cast<size_t>(count - 1)] != end) {
        end = path_[static_cast<size_t>(count - 1)];
        float closest[3];
        if (dtStatusFailed(query_->closestPointOnPoly(end, endPos, closest, nullptr))) return std::nullopt;
        dtVcopy(endPos, closest);
    }
    takePath(slot, end, endPos, count);
    return vec(endPos);
}

void NavCrowd::takePath(int slot, unsigned int end, const float* endPos, int count) {
    // The path is already known: it becomes the agent's corridor at once,
    // with its corners, so its distance along the path is known from now on.
    // The crowd moves the agent by the velocity it is handed before each
    // update (see update()).
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    nav_detail::PathFollow& f = follow_[static_cast<size_t>(slot)];
    ag->corridor.setCorridor(endPos, path_.data(), count);
    ag->boundary.reset();
    ag->partial = false;
    ag->targetRef = end;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->targetState = DT_CROWDAGENT_TARGET_VELOCITY;
    f = {};
    f.active = true;
    nav_detail::refreshCorners(*ag, f, false, *query_, *crowd_->getFilter(0));
    if (nav_detail::nearGoal(*ag)) handOver(*ag, f);
    else nav_detail::wantedVelocity(*ag, ag->targetPos);
}

void NavCrowd::handOver(dtCrowdAgent& ag, nav_detail::PathFollow& f) {
    // The crowd's own path following from here: its corners every update,
    // over a corridor that is short by now.
    f.crowdFollows = true;
    dtVcopy(ag.targetPos, ag.corridor.getTarget());
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
}

void NavCrowd::clearTarget(int slot) {
    crowd_->resetMoveTarget(slot);
    nav_detail::PathFollow& f = follow_[static_cast<size_t>(slot)];
    if (!f.active) return;
    f.active = false;
    // Standing, it may still step aside for others at its full speed (the
    // crowd reads the speed it last wanted, which slowed towards the goal).
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    ag->desiredSpeed = ag->params.maxSpeed;
}

void NavCrowd::halt(int slot) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    if (!ag) return;
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

void NavCrowd::slideTo(int slot, const Vec3& position) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    if (!ag || !ag->active) return;
    if (ag->corridor.movePosition(raw(position), query_.get(), crowd_->getFilter(0)))
        dtVcopy(ag->npos, ag->corridor.getPos());
}

Vec3 NavCrowd::position(int slot) const { return vec(crowd_->getAgent(slot)->npos); }
Vec3 NavCrowd::velocity(int slot) const { return vec(crowd_->getAgent(slot)->vel); }
void NavCrowd::keepWalls(dtCrowdAgent& ag, unsigned char& gathered, bool avoid) {
    // Only the avoidance reads the walls the crowd gathers round an agent
    // (again each time it has gone a quarter of its neighbour range). An
    // agent that does not avoid gets an empty set where the crowd would
    // gather (a search of its own polygon alone), and the full set the
    // moment it avoids again.
    if (avoid) {
        if (!gathered) ag.boundary.reset();   // the crowd gathers them in this update
        gathered = true;
        return;
    }
    const float refresh = ag.params.collisionQueryRange * 0.25f;   // the crowd's own distance
    if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) <= refresh * refresh) return;
    ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, 0.0f, query_.get(), crowd_->getFilter(0));
    gathered = false;
}

int NavCrowd::mayMeet(const dtCrowdAgent& ag, const float* wanted, int enough) const {
    // Each neighbour (as of the last update) is taken to go on at its
    // velocity; the agent at the velocity it wants, and at the one its
    // avoidance tries first (half the change each side makes, as the
    // avoidance assumes of the other). A course that keeps clear of every
    // neighbour over the horizon is what the sampling would keep, too.
    const float horizon = crowd_->getObstacleAvoidanceParams(kAvoidance)->horizTime;
    int met = 0;
    for (int j = 0; j < ag.nneis && met < enough; ++j) {
        const dtCrowdAgent* other = crowd_->getAgent(ag.neis[j].idx);
        if (!other || !other->active) continue;
        const float gap[2] = {other->npos[0] - ag.npos[0], other->npos[2] - ag.npos[2]};
        const float reach = ag.params.radius + other->params.radius + kNearMiss;
        const float courses[2][2] = {
            {wanted[0] - other->vel[0], wanted[2] - other->vel[2]},
            {2 * wanted[0] - ag.vel[0] - other->vel[0], 2 * wanted[2] - ag.vel[2] - other->vel[2]}};
        for (const auto& v : courses) {
            // The nearest the relative course comes over [0, horizon].
            const float speed2 = v[0] * v[0] + v[1] * v[1];
            const float t = speed2 > 0 ? dtClamp((gap[0] * v[0] + gap[1] * v[1]) / speed2, 0.0f, horizon) : 0.0f;
            const float dx = gap[0] - v[0] * t, dz = gap[1] - v[1] * t;
            if (dx * dx + dz * dz < reach * reach) {
                ++met;
                break;
            }
        }
    }
    return met;
}

bool NavCrowd::wantsNoSpeed(int slot) const {
    return follow_[static_cast<size_t>(slot)].active || crowd_->getAgent(slot)->desiredSpeed == 0;
}

float NavCrowd::remainingDistance(int slot, const Vec3& from, const Vec3& target) const {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    Vec3 at = from;
    if (!follow_[static_cast<size_t>(slot)].active) return glm::length(target - at);
    float sum = 0;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 corner = vec(&ag->cornerVerts[i * 3]);
        sum += glm::length(corner - at);
        at = corner;
        if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) return sum;
    }
    return sum + glm::length(target - at);
}

void NavCrowd::update(float dt) {
    // Each agent on a path hands the crowd the velocity it wants along its
    // corners. The crowd's own path following would find every agent's
    // corners at every update; here they are found again only when they may
    // have changed. As the crowd does, one agent an update (the one waited
    // longest, at most every half second each) searches the front of its path
    // again, in case being pushed about has left it a detour.
    const dtQueryFilter& filter = *crowd_->getFilter(0);
    int oldest = -1;
    float oldestAge = kTopologyEvery;
    for (int slot = 0; slot < capacity_; ++slot) {
        nav_detail::PathFollow& f = follow_[static_cast<size_t>(slot)];
        const dtCrowdAgent* ag = crowd_->getAgent(slot);
        if (!f.active || f.crowdFollows || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        f.topologyAge += dt;
        if (f.topologyAge >= oldestAge) {
            oldest = slot;
            oldestAge = f.topologyAge;
        }
    }
    if (oldest >= 0) {
        nav_detail::PathFollow& f = follow_[static_cast<size_t>(oldest)];
        crowd_->getEditableAgent(oldest)->corridor.optimizePathTopology(query_.get(), &filter);
        f.topologyAge = 0;
        f.cornersStale = true;
    }
    for (int slot = 0; slot < capacity_; ++slot) {
        nav_detail::PathFollow& f = follow_[static_cast<size_t>(slot)];
        dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
        if (!f.active || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        if (f.crowdFollows) continue;
        const bool shortcut = (ag->params.updateFlags & DT_CROWD_OPTIMIZE_VIS) != 0;
        nav_detail::refreshCorners(*ag, f, shortcut, *query_, filter);
        if (nav_detail::nearGoal(*ag)) {
            handOver(*ag, f);
            continue;
        }
        nav_detail::wantedVelocity(*ag, ag->targetPos);
        nav_detail::notePath(*ag, f);
    }
    // Steering round others only where one of them can come near. Where
    // several can, an agent that steered round them in the last update keeps
    // the course it found for this one, on a path of its own (the crowd then
    // neither samples nor separates it), and samples again in the next: in a
    // thick crowd the courses change little from one update to the next.
    for (int slot = 0; slot < capacity_; ++slot) {
        dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
        if (!ag->active) continue;
        unsigned char& held = avoidance_[static_cast<size_t>(slot)];
        const float* wanted = ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY ? ag->targetPos : ag->dvel;
        const int met = mayAvoid_[static_cast<size_t>(slot)] && ag->state == DT_CROWDAGENT_STATE_WALKING
                            ? mayMeet(*ag, wanted, 2)
                            : 0;
        const bool hold = met >= 2 && held == kSampled && ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY;
        const bool avoid = met > 0 && !hold;
        held = hold ? kHeld : avoid ? kSampled : kNone;
        if (hold) dtVcopy(ag->targetPos, ag->nvel);
        if (hold) ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_SEPARATION);
        else ag->params.updateFlags |= DT_CROWD_SEPARATION;
        if (avoid) ag->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        else ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        keepWalls(*ag, wallsGathered_[static_cast<size_t>(slot)], met > 0);
    }
    crowd_->update(dt, nullptr);
    for (int slot = 0; slot < capacity_; ++slot) {
        nav_detail::PathFollow& f = follow_[static_cast<size_t>(slot)];
        dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
        if (f.active && !f.crowdFollows && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING)
            nav_detail::keepPath(*ag, f, *query_, filter);
    }
}

} // namespace eng
