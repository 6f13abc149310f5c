#include "engine/nav/nav_path_follow.hpp"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

namespace eng::nav_detail {

namespace {

constexpr float kNearCorner = 1.0f;   // this near the next corner, the corners are found every update
constexpr float kNearGoal = 3.0f;     // this near the goal, the crowd follows the path itself
constexpr int kCornersEvery = 8;      // plans after which the corners are found again in any case
constexpr int kShortcutFront = 32;    // polygons at the path's front compared to tell whether a shortcut changed it

/// Looks for a straighter way past the next corner; whether the path changed.
bool shortcut(dtCrowdAgent& ag, dtNavMeshQuery& query, const dtQueryFilter& filter) {
    const int count = ag.corridor.getPathCount();
    dtPolyRef front[kShortcutFront];
    const int kept = dtMin(count, kShortcutFront);
    for (int i = 0; i < kept; ++i) front[i] = ag.corridor.getPath()[i];
    const float* next = &ag.cornerVerts[dtMin(1, ag.ncorners - 1) * 3];
    ag.corridor.optimizePathVisibility(next, ag.params.pathOptimizationRange, &query, &filter);
    if (ag.corridor.getPathCount() != count) return true;
    for (int i = 0; i < kept; ++i)
        if (ag.corridor.getPath()[i] != front[i]) return true;
    return false;
}

} // namespace

void refreshCorners(dtCrowdAgent& ag, PathFollow& f, bool tryShortcut, dtNavMeshQuery& query,
                    const dtQueryFilter& filter) {
    if (tryShortcut && ag.ncorners > 0 && shortcut(ag, query, filter)) f.cornersStale = true;
    ++f.plansSinceCorners;
    const bool nearCorner = ag.ncorners == 0 || dtVdist2DSqr(ag.npos, ag.cornerVerts) < kNearCorner * kNearCorner;
    if (!f.cornersStale && !nearCorner && f.plansSinceCorners < kCornersEvery &&
        ag.corridor.getFirstPoly() == f.cornersFrom)
        return;
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys, DT_CROWDAGENT_MAX_CORNERS,
                                          &query, &filter);
    f.cornersFrom = ag.corridor.getFirstPoly();
    f.cornersStale = false;
    f.plansSinceCorners = 0;
}

bool nearGoal(const dtCrowdAgent& ag) {
    if (ag.ncorners == 0) return true;
    const int last = ag.ncorners - 1;
    return (ag.cornerFlags[last] & DT_STRAIGHTPATH_END) &&
           dtVdist2DSqr(ag.npos, &ag.cornerVerts[last * 3]) < kNearGoal * kNearGoal;
}

void wantedVelocity(const dtCrowdAgent& ag, float* vel) {
    dtVset(vel, 0, 0, 0);
    if (ag.ncorners == 0) return;
    // Towards the next corner, bent towards the one after it the nearer the
    // next one is, so that the turn starts before the corner.
    const float* p0 = ag.cornerVerts;
    const float* p1 = &ag.cornerVerts[dtMin(1, ag.ncorners - 1) * 3];
    float dir0[3], dir1[3];
    dtVsub(dir0, p0, ag.npos);
    dtVsub(dir1, p1, ag.npos);
    dir0[1] = 0;
    dir1[1] = 0;
    const float len0 = dtVlen(dir0);
    const float len1 = dtVlen(dir1);
    if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
    float dir[3] = {dir0[0] - dir1[0] * len0 * 0.5f, 0, dir0[2] - dir1[2] * len0 * 0.5f};
    if (dtVlenSqr(dir) < 1e-12f) return;
    dtVnormalize(dir);
    // Slowing down over the last two radii of the path.
    const float slowDown = ag.params.radius * 2;
    float toGoal = slowDown;
    if (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)
        toGoal = dtMin(dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]), slowDown);
    dtVscale(vel, dir, ag.params.maxSpeed * toGoal / slowDown);
}

} // namespace eng::nav_detail
