#include "engine/nav/nav_crowd.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/nav_avoidance.hpp"
#include "engine/nav/nav_neighbours.hpp"
#include "engine/nav/nav_path_follow.hpp"
#include "engine/nav/nav_surface.hpp"

namespace eng {

namespace {

constexpr int kQueryNodes = 8192;
constexpr int kMaxPath = 2048;
constexpr float kTopologyEvery = 0.5f;    // seconds between two searches of a path's front, per agent
// Two agents whose courses pass farther apart than their radii and this
// within the avoidance horizon need not steer round each other this update.
constexpr float kNearMiss = 0.5f;
// How an agent steered round others in the last update.
constexpr unsigned char kNone = 0, kSampled = 1, kHeld = 2;
constexpr int kCollisionPasses = 4;       // bodies pushed apart this many times an update
constexpr float kCollisionResolve = 0.7f; // share of the overlap each pass pushes out (half to each side)
constexpr int kMaxWalls = 8;              // wall segments one agent's avoidance reads
static_assert(nav_detail::VelocitySampler::kMaxCircles >= nav_detail::kMaxNeighbours &&
              nav_detail::VelocitySampler::kMaxSegments >= kMaxWalls);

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
    p.updateFlags = DT_CROWD_SEPARATION;
    if (s.shortcut) p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    return p;
}

/// Velocity sampling round others: a coarse pattern (five directions on two
/// rings, refined once) keeps walkers clear of each other at a fraction of
/// the cost of finer ones.
dtObstacleAvoidanceParams avoidanceParams() {
    dtObstacleAvoidanceParams a{};
    a.velBias = 0.5f;
    a.weightDesVel = 2.0f;
    a.weightCurVel = 0.75f;
    a.weightSide = 0.75f;
    a.weightToi = 2.5f;
    a.horizTime = 2.5f;
    a.gridSize = 33;
    a.adaptiveDivs = 5;
    a.adaptiveRings = 2;
    a.adaptiveDepth = 2;
    return a;
}

/// Where an agent stands and how it moves, as the navigation world reads them
/// every step: packed by slot, apart from the agents' large records.
struct Motion {
    Vec3 position{0};
    Vec3 velocity{0};
};

/// The agent's flat position and the velocity it wanted, for pushing bodies apart.
struct Body {
    float x = 0, z = 0, radius = 0;
    float wantX = 0, wantZ = 0;
    float pushX = 0, pushZ = 0;
    bool moved = true;   // pushed in the last pass
};

} // namespace

struct NavCrowd::Impl {
    struct QueryFree { void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); } };

    std::unique_ptr<dtNavMeshQuery, QueryFree> query{dtAllocNavMeshQuery()};
    nav_detail::VelocitySampler sampler;
    dtQueryFilter filter;
    dtObstacleAvoidanceParams avoidance = avoidanceParams();
    std::unique_ptr<nav_detail::NavSurface> surface;
    std::unique_ptr<dtCrowdAgent[]> agents;
    std::vector<nav_detail::PathFollow> follow;   // per slot
    std::vector<unsigned char> mayAvoid;          // per slot: the shape's avoidOthers
    std::vector<unsigned char> avoided;           // per slot: how it steered round others in the last update
    std::vector<Body> bodies;                     // per slot
    std::vector<Motion> motion;                   // per slot: the agent's position and velocity
    std::vector<int> walking;                     // this update: the slots of the agents on the mesh, in order
    std::vector<nav_detail::NeighbourBody> searched;
    std::vector<nav_detail::NeighbourList> found;
    nav_detail::NeighbourSearch neighbours;
    std::vector<dtPolyRef> path = std::vector<dtPolyRef>(kMaxPath);   // scratch for path searches

    dtCrowdAgent& agent(int slot) { return agents[static_cast<size_t>(slot)]; }
    void takePath(int slot, dtPolyRef end, const float* endPos, int count);
    static void handOver(dtCrowdAgent& agent, nav_detail::PathFollow& follow);
    bool nearestPoly(const Vec3& p, dtPolyRef& ref, float* nearest) const;
    // The steps of an update, in order.
    void searchTopology(float dt);
    void steerAlongPaths();
    void findNeighbours();
    void chooseAvoidance();
    void sampleVelocities();
    void integrate(float dt);
    void pushApart();
    void moveOnMesh();

    int mayMeet(const dtCrowdAgent& agent, const float* wanted, int enough);
    void separate(dtCrowdAgent& agent);
    void sample(dtCrowdAgent& agent);
};

// --- agents ------------------------------------------------------------------

NavCrowd::NavCrowd(const dtNavMesh& mesh, int capacity) : impl_(std::make_unique<Impl>()), capacity_(capacity) {
    Impl& m = *impl_;
    // The queries take a mutable mesh but only read it.
    auto* nav = const_cast<dtNavMesh*>(&mesh);
    ready_ = m.query && dtStatusSucceed(m.query->init(nav, kQueryNodes));
    if (!ready_) return;
    m.surface = std::make_unique<nav_detail::NavSurface>(mesh);
    m.agents = std::make_unique<dtCrowdAgent[]>(static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i) {
        dtCrowdAgent& ag = m.agent(i);
        ag.active = false;
        ready_ = ready_ && ag.corridor.init(kMaxPath);
    }
    m.follow.resize(static_cast<size_t>(capacity));
    m.mayAvoid.resize(static_cast<size_t>(capacity));
    m.avoided.resize(static_cast<size_t>(capacity));
    m.bodies.resize(static_cast<size_t>(capacity));
    m.motion.resize(static_cast<size_t>(capacity));
}

NavCrowd::~NavCrowd() = default;

bool NavCrowd::Impl::nearestPoly(const Vec3& p, dtPolyRef& ref, float* nearest) const {
    for (const auto& extents : kSearchExtents) {
        ref = 0;
        if (dtStatusSucceed(query->findNearestPoly(raw(p), extents, &filter, &ref, nearest)) && ref) return true;
    }
    return false;
}

std::optional<Vec3> NavCrowd::nearestPoint(const Vec3& p) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (!impl_->nearestPoly(p, ref, nearest)) return std::nullopt;
    return vec(nearest);
}

int NavCrowd::add(const Vec3& position, const CrowdAgentShape& shape) {
    Impl& m = *impl_;
    int slot = 0;
    while (slot < capacity_ && m.agent(slot).active) ++slot;
    if (slot == capacity_) return -1;
    dtPolyRef ref = 0;
    float nearest[3];
    if (!m.nearestPoly(position, ref, nearest)) return -1;
    dtCrowdAgent& ag = m.agent(slot);
    ag.params = paramsOf(shape);
    ag.corridor.reset(ref, nearest);
    ag.boundary.reset();
    ag.partial = false;
    ag.topologyOptTime = 0;
    ag.targetReplanTime = 0;
    ag.nneis = 0;
    ag.ncorners = 0;
    dtVset(ag.dvel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    dtVset(ag.vel, 0, 0, 0);
    dtVset(ag.disp, 0, 0, 0);
    dtVcopy(ag.npos, nearest);
    ag.desiredSpeed = 0;
    ag.state = DT_CROWDAGENT_STATE_WALKING;
    ag.targetState = DT_CROWDAGENT_TARGET_NONE;
    ag.targetRef = 0;
    dtVset(ag.targetPos, 0, 0, 0);
    ag.active = true;
    const auto i = static_cast<size_t>(slot);
    m.follow[i] = {};
    m.mayAvoid[i] = shape.avoidOthers;
    m.avoided[i] = kNone;
    m.motion[i] = {vec(nearest), Vec3(0)};
    return slot;
}

void NavCrowd::remove(int slot) {
    impl_->agent(slot).active = false;
    impl_->follow[static_cast<size_t>(slot)] = {};
}

void NavCrowd::reshape(int slot, const CrowdAgentShape& shape) {
    impl_->agent(slot).params = paramsOf(shape);
    impl_->mayAvoid[static_cast<size_t>(slot)] = shape.avoidOthers;
}

std::optional<Vec3> NavCrowd::steer(int slot, const Vec3& target) {
    Impl& m = *impl_;
    const dtCrowdAgent& ag = m.agent(slot);
    if (!ag.active) return std::nullopt;
    const dtPolyRef start = ag.corridor.getFirstPoly();
    if (!start) return std::nullopt;
    dtPolyRef end = 0;
    float endPos[3];
    if (!m.nearestPoly(target, end, endPos)) return std::nullopt;
    int count = 0;
    dtStatus status = m.query->findPath(start, end, ag.npos, endPos, &m.filter, m.path.data(), &count, kMaxPath);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    // A target on ground no path reaches: walk to the closest point that is reached.
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || m.path[static_cast<size_t>(count - 1)] != end) {
        end = m.path[static_cast<size_t>(count - 1)];
        float closest[3];
        if (dtStatusFailed(m.query->closestPointOnPoly(end, endPos, closest, nullptr))) return std::nullopt;
        dtVcopy(endPos, closest);
    }
    m.takePath(slot, end, endPos, count);
    return vec(endPos);
}

void NavCrowd::Impl::takePath(int slot, dtPolyRef end, const float* endPos, int count) {
    // The path is already known: it becomes the agent's corridor at once,
    // with its corners, so its distance along the path is known from now on.
    // The agent walks it by the velocity it wants along its corners (see
    // steerAlongPaths).
    dtCrowdAgent& ag = agent(slot);
    nav_detail::PathFollow& f = follow[static_cast<size_t>(slot)];
    ag.corridor.setCorridor(endPos, path.data(), count);
    ag.boundary.reset();
    ag.partial = false;
    ag.targetRef = end;
    ag.targetState = DT_CROWDAGENT_TARGET_VELOCITY;
    f = {};
    f.active = true;
    nav_detail::refreshCorners(ag, f, false, *query, filter);
    if (nav_detail::nearGoal(ag)) handOver(ag, f);
    else nav_detail::wantedVelocity(ag, ag.targetPos);
}

void NavCrowd::Impl::handOver(dtCrowdAgent& ag, nav_detail::PathFollow& f) {
    // From here the corners are found every update, over a corridor that is
    // short by now, so that the last stretch, slowing down and bunching at
    // the goal, follows the path as closely as it can.
    f.crowdFollows = true;
    dtVcopy(ag.targetPos, ag.corridor.getTarget());
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
}

void NavCrowd::clearTarget(int slot) {
    dtCrowdAgent& ag = impl_->agent(slot);
    ag.targetRef = 0;
    dtVset(ag.targetPos, 0, 0, 0);
    dtVset(ag.dvel, 0, 0, 0);
    ag.targetState = DT_CROWDAGENT_TARGET_NONE;
    nav_detail::PathFollow& f = impl_->follow[static_cast<size_t>(slot)];
    if (!f.active) return;
    f = {};
    // Standing, it may still step aside for others at its full speed (its
    // wanted speed had slowed towards the goal).
    ag.desiredSpeed = ag.params.maxSpeed;
}

void NavCrowd::halt(int slot) {
    dtCrowdAgent& ag = impl_->agent(slot);
    impl_->motion[static_cast<size_t>(slot)].velocity = Vec3(0);
    dtVset(ag.vel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    dtVset(ag.dvel, 0, 0, 0);
}

void NavCrowd::slideTo(int slot, const Vec3& position) {
    dtCrowdAgent& ag = impl_->agent(slot);
    if (!ag.active) return;
    if (impl_->surface->move(ag.corridor, raw(position), *impl_->query, impl_->filter)) {
        dtVcopy(ag.npos, ag.corridor.getPos());
        impl_->motion[static_cast<size_t>(slot)].position = vec(ag.npos);
    }
}

Vec3 NavCrowd::position(int slot) const { return impl_->motion[static_cast<size_t>(slot)].position; }
Vec3 NavCrowd::velocity(int slot) const { return impl_->motion[static_cast<size_t>(slot)].velocity; }

bool NavCrowd::wantsNoSpeed(int slot) const {
    return impl_->follow[static_cast<size_t>(slot)].active || impl_->agent(slot).desiredSpeed == 0;
}

float NavCrowd::remainingDistance(int slot, const Vec3& from, const Vec3& target) const {
    const dtCrowdAgent& ag = impl_->agent(slot);
    Vec3 at = from;
    if (!impl_->follow[static_cast<size_t>(slot)].active) return glm::length(target - at);
    float sum = 0;
    for (int i = 0; i < ag.ncorners; ++i) {
        Vec3 corner = vec(&ag.cornerVerts[i * 3]);
        sum += glm::length(corner - at);
        at = corner;
        if (ag.cornerFlags[i] & DT_STRAIGHTPATH_END) return sum;
    }
    return sum + glm::length(target - at);
}

// --- the update -----------------------------------------------------------------

void NavCrowd::update(float dt) {
    Impl& m = *impl_;
    m.walking.clear();
    for (int slot = 0; slot < capacity_; ++slot)
        if (m.agent(slot).active && m.agent(slot).state == DT_CROWDAGENT_STATE_WALKING) m.walking.push_back(slot);
    m.searchTopology(dt);
    m.steerAlongPaths();
    m.findNeighbours();
    m.chooseAvoidance();
    m.sampleVelocities();
    m.integrate(dt);
    m.pushApart();
    m.moveOnMesh();
}

void NavCrowd::Impl::searchTopology(float dt) {
    // One agent an update of those walking a path by velocity, and one of
    // those near their goals (the one waited longest, at most every half
    // second each), searches the front of its path again, in case being
    // pushed about has left it a detour.
    int oldest[2] = {-1, -1};
    float oldestAge[2] = {kTopologyEvery, kTopologyEvery};
    for (int slot : walking) {
        nav_detail::PathFollow& f = follow[static_cast<size_t>(slot)];
        if (!f.active) continue;
        const int kind = f.crowdFollows ? 1 : 0;
        f.topologyAge += dt;
        if (f.topologyAge >= oldestAge[kind]) {
            oldest[kind] = slot;
            oldestAge[kind] = f.topologyAge;
        }
    }
    for (int slot : oldest) {
        if (slot < 0) continue;
        nav_detail::PathFollow& f = follow[static_cast<size_t>(slot)];
        agent(slot).corridor.optimizePathTopology(query.get(), &filter);
        f.topologyAge = 0;
        f.cornersStale = true;
    }
}

void NavCrowd::Impl::steerAlongPaths() {
    // Far from the goal the corners are found again only when they may have
    // changed (nav_path_follow); near it, every update. Each agent on a path
    // wants to go along its corners, slowing down over the last stretch.
    for (int slot : walking) {
        nav_detail::PathFollow& f = follow[static_cast<size_t>(slot)];
        dtCrowdAgent& ag = agent(slot);
        const bool shortcut = (ag.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) != 0;
        if (f.active && !f.crowdFollows) {
            nav_detail::refreshCorners(ag, f, shortcut, *query, filter);
            if (nav_detail::nearGoal(ag)) handOver(ag, f);
            else nav_detail::wantedVelocity(ag, ag.targetPos);
        }
        if (ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
            ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                                  DT_CROWDAGENT_MAX_CORNERS, query.get(), &filter);
            if (shortcut && ag.ncorners > 0) {
                const float* next = &ag.cornerVerts[dtMin(1, ag.ncorners - 1) * 3];
                ag.corridor.optimizePathVisibility(next, ag.params.pathOptimizationRange, query.get(), &filter);
            }
        }
        if (ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
            nav_detail::wantedVelocity(ag, ag.dvel);
            ag.desiredSpeed = ag.params.maxSpeed;
        } else if (ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
            dtVcopy(ag.dvel, ag.targetPos);
            ag.desiredSpeed = dtVlen(ag.targetPos);
        }
    }
}

void NavCrowd::Impl::findNeighbours() {
    searched.resize(walking.size());
    for (size_t i = 0; i < walking.size(); ++i) {
        const dtCrowdAgent& ag = agent(walking[i]);
        searched[i] = {ag.npos[0], ag.npos[1], ag.npos[2], ag.params.height, ag.params.collisionQueryRange};
    }
    neighbours.find(searched, found);
    for (size_t i = 0; i < walking.size(); ++i) {
        dtCrowdAgent& ag = agent(walking[i]);
        const nav_detail::NeighbourList& list = found[i];
        ag.nneis = list.count;
        for (int j = 0; j < list.count; ++j) {
            ag.neis[j].idx = walking[static_cast<size_t>(list.index[j])];
            ag.neis[j].dist = list.distanceSquared[j];
        }
    }
}

int NavCrowd::Impl::mayMeet(const dtCrowdAgent& ag, const float* wanted, int enough) {
    // Each neighbour is taken to go on at its velocity; the agent at the
    // velocity it wants, and at the one its avoidance tries first (half the
    // change each side makes, as the avoidance assumes of the other). A course
    // that keeps clear of every neighbour over the horizon is what the
    // sampling would keep, too.
    int met = 0;
    for (int j = 0; j < ag.nneis && met < enough; ++j) {
        const dtCrowdAgent& other = agent(ag.neis[j].idx);
        const float gap[2] = {other.npos[0] - ag.npos[0], other.npos[2] - ag.npos[2]};
        const float reach = ag.params.radius + other.params.radius + kNearMiss;
        const float courses[2][2] = {
            {wanted[0] - other.vel[0], wanted[2] - other.vel[2]},
            {2 * wanted[0] - ag.vel[0] - other.vel[0], 2 * wanted[2] - ag.vel[2] - other.vel[2]}};
        for (const auto& v : courses) {
            // The nearest the relative course comes over [0, horizon].
            const float speed2 = v[0] * v[0] + v[1] * v[1];
            const float t =
                speed2 > 0 ? dtClamp((gap[0] * v[0] + gap[1] * v[1]) / speed2, 0.0f, avoidance.horizTime) : 0.0f;
            const float dx = gap[0] - v[0] * t, dz = gap[1] - v[1] * t;
            if (dx * dx + dz * dz < reach * reach) {
                ++met;
                break;
            }
        }
    }
    return met;
}

void NavCrowd::Impl::separate(dtCrowdAgent& ag) {
    // Pushed away from the neighbours within its range, the nearer the
    // harder, at no more than the speed it wants.
    const float range = ag.params.collisionQueryRange;
    float push[3] = {0, 0, 0};
    float weights = 0;
    for (int j = 0; j < ag.nneis; ++j) {
        const dtCrowdAgent& other = agent(ag.neis[j].idx);
        float diff[3];
        dtVsub(diff, ag.npos, other.npos);
        diff[1] = 0;
        const float d2 = dtVlenSqr(diff);
        if (d2 < 0.00001f || d2 > range * range) continue;
        const float d = dtMathSqrtf(d2);
        const float weight = ag.params.separationWeight * (1.0f - dtSqr(d / range));
        dtVmad(push, push, diff, weight / d);
        weights += 1.0f;
    }
    if (weights <= 0.0001f) return;
    dtVmad(ag.dvel, ag.dvel, push, 1.0f / weights);
    const float speed2 = dtVlenSqr(ag.dvel), wanted2 = dtSqr(ag.desiredSpeed);
    if (speed2 > wanted2) dtVscale(ag.dvel, ag.dvel, wanted2 / speed2);
}

void NavCrowd::Impl::chooseAvoidance() {
    // Steering round others only where one of them can come near. Where
    // several can, an agent that steered round them in the last update keeps
    // the course it found for this one (neither sampling nor separating), and
    // samples again in the next: in a thick crowd the courses change little
    // from one update to the next.
    for (int slot : walking) {
        dtCrowdAgent& ag = agent(slot);
        unsigned char& held = avoided[static_cast<size_t>(slot)];
        const int met = mayAvoid[static_cast<size_t>(slot)] ? mayMeet(ag, ag.dvel, 2) : 0;
        const bool hold = met >= 2 && held == kSampled && ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY;
        const bool avoid = met > 0 && !hold;
        held = hold ? kHeld : avoid ? kSampled : kNone;
        if (hold) {
            dtVcopy(ag.dvel, ag.nvel);
            ag.desiredSpeed = dtVlen(ag.nvel);
        } else if (ag.targetState != DT_CROWDAGENT_TARGET_NONE && (ag.params.updateFlags & DT_CROWD_SEPARATION)) {
            separate(ag);
        }
    }
}

void NavCrowd::Impl::sampleVelocities() {
    for (int slot : walking) {
        dtCrowdAgent& ag = agent(slot);
        if (avoided[static_cast<size_t>(slot)] == kSampled) sample(ag);
        else dtVcopy(ag.nvel, ag.dvel);
    }
}

void NavCrowd::Impl::sample(dtCrowdAgent& ag) {
    // The walls round the agent, which only this reads, are gathered again
    // each time it has gone a quarter of its neighbour range.
    const float refresh = ag.params.collisionQueryRange * 0.25f;
    if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) > refresh * refresh)
        ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, ag.params.collisionQueryRange, query.get(), &filter);
    sampler.reset();
    for (int j = 0; j < ag.nneis; ++j) {
        const dtCrowdAgent& other = agent(ag.neis[j].idx);
        sampler.addCircle(other.npos, other.params.radius, other.vel, other.dvel);
    }
    for (int j = 0; j < ag.boundary.getSegmentCount(); ++j) {
        const float* s = ag.boundary.getSegment(j);
        if (dtTriArea2D(ag.npos, s, s + 3) < 0.0f) continue;   // a wall seen from behind
        sampler.addSegment(s, s + 3);
    }
    sampler.sample(ag.npos, ag.params.radius, ag.desiredSpeed, ag.vel, ag.dvel, ag.nvel, avoidance);
}

void NavCrowd::Impl::integrate(float dt) {
    // The velocity turns towards the chosen one at most by the acceleration.
    for (int slot : walking) {
        dtCrowdAgent& ag = agent(slot);
        const float maxDelta = ag.params.maxAcceleration * dt;
        float dv[3];
        dtVsub(dv, ag.nvel, ag.vel);
        const float ds = dtVlen(dv);
        if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
        dtVadd(ag.vel, ag.vel, dv);
        if (dtVlen(ag.vel) > 0.0001f) dtVmad(ag.npos, ag.npos, ag.vel, dt);
        else dtVset(ag.vel, 0, 0, 0);
    }
}

void NavCrowd::Impl::pushApart() {
    // Bodies that overlap their neighbours are pushed apart, over a few
    // passes, each side by its share; two on the same spot part sideways to
    // their wanted courses, each to its own side. After the first pass a
    // body is looked at again only where it or a neighbour was pushed in the
    // last one: else nothing it reads has changed, and it is pushed no more.
    for (int slot : walking) {
        const dtCrowdAgent& ag = agent(slot);
        bodies[static_cast<size_t>(slot)] = {ag.npos[0], ag.npos[2], ag.params.radius, ag.dvel[0], ag.dvel[2], 0, 0, true};
    }
    for (int pass = 0; pass < kCollisionPasses; ++pass) {
        for (int slot : walking) {
            const dtCrowdAgent& ag = agent(slot);
            Body& b = bodies[static_cast<size_t>(slot)];
            bool stirred = b.moved;
            for (int j = 0; j < ag.nneis && !stirred; ++j) stirred = bodies[static_cast<size_t>(ag.neis[j].idx)].moved;
            if (!stirred) {
                b.pushX = b.pushZ = 0;
                continue;
            }
            float px = 0, pz = 0, weights = 0;
            for (int j = 0; j < ag.nneis; ++j) {
                const int otherSlot = ag.neis[j].idx;
                const Body& o = bodies[static_cast<size_t>(otherSlot)];
                float dx = b.x - o.x, dz = b.z - o.z;
                const float reach = b.radius + o.radius;
                const float d2 = dx * dx + dz * dz;
                if (d2 > reach * reach) continue;
                const float d = dtMathSqrtf(d2);
                float share;
                if (d < 0.0001f) {
                    dx = slot > otherSlot ? -b.wantZ : b.wantZ;
                    dz = slot > otherSlot ? b.wantX : -b.wantX;
                    share = 0.01f;
                } else {
                    share = (1.0f / d) * ((reach - d) * 0.5f) * kCollisionResolve;
                }
                px += dx * share;
                pz += dz * share;
                weights += 1.0f;
            }
            if (weights > 0.0001f) {
                px *= 1.0f / weights;
                pz *= 1.0f / weights;
            }
            b.pushX = px;
            b.pushZ = pz;
        }
        for (int slot : walking) {
            Body& b = bodies[static_cast<size_t>(slot)];
            b.x += b.pushX;
            b.z += b.pushZ;
            b.moved = b.pushX != 0 || b.pushZ != 0;
        }
    }
    for (int slot : walking) {
        dtCrowdAgent& ag = agent(slot);
        ag.npos[0] = bodies[static_cast<size_t>(slot)].x;
        ag.npos[2] = bodies[static_cast<size_t>(slot)].z;
    }
}

void NavCrowd::Impl::moveOnMesh() {
    // Each agent slides over the mesh to where it was moved (one that did not
    // move stays where it stands), its corridor following; one with no
    // target keeps only the polygon it stands in. Where it ends up, and its
    // velocity, are copied to the packed motion the world reads.
    for (int slot : walking) {
        dtCrowdAgent& ag = agent(slot);
        const float* at = ag.corridor.getPos();
        if (ag.npos[0] != at[0] || ag.npos[1] != at[1] || ag.npos[2] != at[2]) {
            surface->move(ag.corridor, ag.npos, *query, filter);
            dtVcopy(ag.npos, ag.corridor.getPos());
        }
        if (ag.targetState == DT_CROWDAGENT_TARGET_NONE) ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
        motion[static_cast<size_t>(slot)] = {vec(ag.npos), vec(ag.vel)};
    }
}

} // namespace eng
