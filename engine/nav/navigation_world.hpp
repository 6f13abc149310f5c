#pragma once
// The scene's navigation: one mesh baked from the walkable and obstacle
// boxes of the shown objects, and one crowd that moves every navigation
// agent over it. The scene steps it once per physics step.
//
//   scene.navigation().bake();            // once the town stands (again after it changes)
//   agent->setDestination(shelf->position());
//   ... frames ...
//   if (agent->hasArrived()) ...
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_bake.hpp"
#include "engine/nav/nav_box.hpp"

namespace eng {

class Scene;
class NavCrowd;
struct CrowdAgentShape;

class NavigationWorld {
public:
    explicit NavigationWorld(Scene& scene);
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    NavBakeSettings settings;   ///< read by the next bake

    /// Builds the mesh anew from every shown NavWalkable and NavObstacle;
    /// the shown agents join the new crowd where they stand. False when
    /// nothing is walkable (agents then wait for a later bake).
    bool bake();
    bool hasMesh() const { return mesh_ != nullptr; }
    /// The mesh point nearest to `p`, or none without a mesh.
    std::optional<Vec3> nearestPoint(const Vec3& p) const;
    /// Agents walking on the mesh now.
    int agentsOnMesh() const { return members_; }

    /// One navigation step: agents join or leave by their shown state, the
    /// crowd moves, and each agent writes its object's transform.
    void update(float dt);

private:
    friend class NavAgent;

    // Used by NavAgent.
    void enlist(NavAgent& agent);
    void dismiss(NavAgent& agent);
    bool steer(NavAgent& agent);
    bool warp(NavAgent& agent, const Vec3& ground);
    float remainingDistance(const NavAgent& agent) const;
    Vec3 velocity(const NavAgent& agent) const;

    bool wantsMesh(const NavAgent& agent) const;
    bool join(NavAgent& agent);
    void leave(NavAgent& agent);
    void rebuildCrowd();
    void place(NavAgent& agent, const Vec3& ground);
    /// After a crowd update: the object goes where the agent is, facing its
    /// motion (`dt` one step, `span` the time the update covered).
    void follow(NavAgent& agent, float dt, float span);
    /// A step between crowd updates: the object goes on along the agent's velocity.
    void carry(NavAgent& agent, float dt);
    void turn(NavAgent& agent, const Vec3& velocity, float dt);
    /// A held agent (stopped, or speed 0) keeps its destination here but not
    /// in the crowd, which would otherwise plan its corners and short cuts
    /// every step for nothing; it asks for its path again when let go.
    void park(NavAgent& agent, bool held);
    /// Within `slack` of the body of a walker that arrived at about the same destination.
    bool nearArrived(const NavAgent& agent, float slack) const;
    CrowdAgentShape shapeOf(const NavAgent& agent) const;

    Scene& scene_;
    NavMeshPtr mesh_;
    std::unique_ptr<NavCrowd> crowd_;   // declared after the mesh: it goes first
    std::vector<NavAgent*> agents_;     // every agent in the live scene, in order of entry
    int members_ = 0;
    float pending_ = 0;          // time stepped since the last crowd update
    int stepsSinceUpdate_ = 0;
    struct TurnStep { float angle = -1, cos = 1, sin = 0; };
    TurnStep turnStep_;      // the last turn a step allows (radians), with its cosine and sine
    uint64_t updates_ = 0;   // crowd updates so far: spreads the agents' shortcut searches over the steps
};

} // namespace eng
