#pragma once
// Inside the navigation world: the crowd of agents over one baked mesh. Its
// step is our own, built from Detour's pieces (path corridors, local walls,
// mesh queries) with a neighbour search and a velocity sampling of its own. Slots are the agents' indices. Detour stays out of this header
// so that nothing outside engine/nav needs its include folder.
#include <memory>
#include <optional>

#include "engine/math.hpp"

class dtNavMesh;

namespace eng {

/// What the crowd needs to know of an agent's body and motion.
struct CrowdAgentShape {
    float radius = 0.4f;
    float height = 1.8f;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
    /// May steer around other agents; it does so only in updates where one of
    /// them can come near along their courses (costly, pointless otherwise).
    bool avoidOthers = true;
    /// Look this update for a straighter way past the next corner (a ray
    /// along the mesh; the corridor stays walkable without it).
    bool shortcut = true;
};

class NavCrowd {
public:
    NavCrowd(const dtNavMesh& mesh, int capacity);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool ready() const { return ready_; }
    int capacity() const { return capacity_; }

    /// The point of the mesh nearest to `p`, searched ever wider; none only
    /// for a mesh without polygons.
    std::optional<Vec3> nearestPoint(const Vec3& p) const;

    /// A new slot at the mesh point nearest to `position`, or -1 (full, or
    /// no mesh anywhere near).
    int add(const Vec3& position, const CrowdAgentShape& shape);
    void remove(int slot);
    void reshape(int slot, const CrowdAgentShape& shape);

    /// Sends the agent towards `target`, or towards the point nearest to it
    /// that a path reaches; that point, or none when no path starts here.
    std::optional<Vec3> steer(int slot, const Vec3& target);
    /// Drops the agent's target; it slows down where it is.
    void clearTarget(int slot);
    /// Stops the agent dead (no braking).
    void halt(int slot);
    /// Slides the agent over the mesh to `position` (or as near as the
    /// surface allows), keeping its path and target: where its object was
    /// carried between two updates.
    void slideTo(int slot, const Vec3& position);

    Vec3 position(int slot) const;
    Vec3 velocity(int slot) const;
    /// With a top speed of 0, the next update plans no motion at all for this
    /// agent: its wanted speed is 0 (always, while it has a target; without
    /// one it keeps the speed it wanted last). Steering round others then
    /// yields no motion either, so it need not be worked out.
    bool wantsNoSpeed(int slot) const;
    /// From `from` (the agent's position, or near it) along the path's
    /// corners to `target` while the path is known, else straight.
    float remainingDistance(int slot, const Vec3& from, const Vec3& target) const;

    void update(float dt);

private:
    struct Impl;   // the agents and Detour's pieces the step is built from
    std::unique_ptr<Impl> impl_;
    int capacity_ = 0;
    bool ready_ = false;
};

} // namespace eng
