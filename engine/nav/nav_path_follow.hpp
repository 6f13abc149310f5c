#pragma once
// How a crowd agent follows its path far from the goal: it wants to go along
// the corners of its path, and the corners are found again only when they
// may have changed (a new polygon entered, the next corner near, a shortcut
// taken, the path's front searched again; every eighth update in any case),
// not at every update: finding them walks the corridor polygon by polygon.
// The crowd keeps the corridor as the agent moves, and steers it round
// others and walls. Inside engine/nav only (it speaks Detour).
#include <DetourCrowd.h>

namespace eng::nav_detail {

struct PathFollow {
    bool active = false;        ///< following a path; else the crowd holds no target
    dtPolyRef cornersFrom = 0;  ///< the corridor's first polygon when the corners were found
    bool cornersStale = true;   ///< the corridor changed since
    int plansSinceCorners = 0;  ///< crowd updates since the corners were found
    float topologyAge = 0;      ///< seconds since the front of the path was last searched again
    /// Near the goal the crowd follows the (short) path itself, so that the
    /// last stretch, slowing down and bunching at the goal, is the crowd's own.
    bool crowdFollows = false;
};

/// Near enough to the goal to let the crowd follow the rest of the path.
bool nearGoal(const dtCrowdAgent& agent);

/// Finds the corners of the agent's corridor again when they may have
/// changed; with `tryShortcut` it first looks for a straighter way past the
/// next corner.
void refreshCorners(dtCrowdAgent& agent, PathFollow& follow, bool tryShortcut, dtNavMeshQuery& query,
                    const dtQueryFilter& filter);

/// The velocity the agent wants along its corners: towards the next, turning
/// early towards the one after, slowing down over the last stretch.
void wantedVelocity(const dtCrowdAgent& agent, float* velocity);

} // namespace eng::nav_detail
