#pragma once
// Velocity sampling round others and walls: the adaptive pattern of Detour's
// obstacle avoidance (a ring pattern round the wanted velocity, refined
// about the best sample), worked out to the same answers with what every
// sample shares laid out once per agent: the pattern's turn, each
// neighbour's offset and its side, the agent's own part of each relative
// velocity. (With an even number of divisions Detour writes the pattern's
// last direction one slot too far and samples a slot it never wrote; here
// that direction takes its own slot. The crowd's pattern is odd.) Inside
// engine/nav only (it speaks Detour).
#include <DetourObstacleAvoidance.h>

namespace eng::nav_detail {

class VelocitySampler {
public:
    static constexpr int kMaxCircles = 8;
    static constexpr int kMaxSegments = 8;

    void reset() { circles_ = segments_ = 0; }
    /// A neighbour at `pos` of radius `rad`, going at `vel`, wanting `dvel`.
    void addCircle(const float* pos, float rad, const float* vel, const float* dvel);
    /// A wall from `p` to `q`.
    void addSegment(const float* p, const float* q);
    /// The velocity to take, at most `vmax`, for the agent at `pos` of
    /// radius `rad`, going at `vel` and wanting `dvel`.
    void sample(const float* pos, float rad, float vmax, const float* vel, const float* dvel, float* nvel,
                const dtObstacleAvoidanceParams& params);

private:
    struct Circle {
        float p[3], vel[3], dvel[3], rad;
        float dp[3], np[3];   // towards it, and the side to pass it on
        float sx, sz, c;      // its offset, and the offset's square less the radii's
    };
    struct Segment {
        float p[3], q[3];
        bool touch;   // the agent all but touches it
    };
    void prepare(const float* pos, float rad, const float* dvel);
    float penalty(const float* vcand, const float* pos, const float* vel, const float* dvel, float minPenalty) const;

    Circle circle_[kMaxCircles];
    Segment segment_[kMaxSegments];
    int circles_ = 0, segments_ = 0;
    dtObstacleAvoidanceParams params_{};
    float invHorizTime_ = 0, invVmax_ = 0;
    float turnFor_ = -1, turnCos_ = 1, turnSin_ = 0, halfCos_ = 1, halfSin_ = 0;   // the pattern's turns, for turnFor_ divisions
};

} // namespace eng::nav_detail
