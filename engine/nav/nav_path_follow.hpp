#pragma once
// How a crowd agent follows its path. The crowd is handed each agent's wanted
// velocity along the corners of its path; the corners are found again only
// when they may have changed (a new polygon entered, the next corner near, a
// shortcut tried, the path's front searched again), not at every update as
// the crowd's own path following does: finding them walks the corridor
// polygon by polygon and was the crowd's largest cost. The crowd still keeps
// the corridor as the agent moves, and steers round others and walls.
// Inside engine/nav only (it speaks Detour).
#include <vector>

#include <DetourCrowd.h>

namespace eng::nav_detail {

struct PathFollow {
    bool active = false;        ///< following a path; else the crowd holds no target
    /// The corridor as it was before the crowd's update, which cuts the
    /// corridor of an agent it moves by velocity down to its first polygon;
    /// the rest is put back after it (keepPath).
    std::vector<dtPolyRef> path;
    float from[3] = {0, 0, 0};  ///< the agent's position before the update
    float goal[3] = {0, 0, 0};  ///< the path's end
    dtPolyRef cornersFrom = 0;  ///< the corridor's first polygon when the corners were found
    bool cornersStale = true;   ///< the corridor changed since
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

/// Before the crowd's update: notes the corridor and the position.
void notePath(const dtCrowdAgent& agent, PathFollow& follow);
/// After it: the corridor again from the polygon the agent is in now.
void keepPath(dtCrowdAgent& agent, PathFollow& follow, dtNavMeshQuery& query, const dtQueryFilter& filter);

/// The velocity the agent wants along its corners: towards the next, turning
/// early towards the one after, slowing down over the last stretch.
void wantedVelocity(const dtCrowdAgent& agent, float* velocity);

} // namespace eng::nav_detail
