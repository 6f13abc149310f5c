#pragma once
// A walker's legs: the agent walks its object over the navigation mesh to a
// destination, through the scene's crowd, so that walkers steer around
// obstacles and around each other. Each navigation step it writes its
// position (and a turn towards its motion) to its object's transform, so
// trigger volumes on the object go with it.
#include "engine/component.hpp"
#include "engine/math.hpp"

namespace eng {

class NavigationWorld;

class NavAgent : public ComponentOf<NavAgent> {
public:
    float speed = 3.5f;             ///< top speed, units per second; 0 holds the agent where it is
    float acceleration = 8.0f;      ///< units per second squared
    float angularSpeed = 120.0f;    ///< turn towards the motion, degrees per second
    float stoppingDistance = 0.0f;  ///< arrives this far from the destination
    float radius = 0.4f;            ///< body radius others keep clear of
    float height = 1.8f;            ///< body height
    float baseOffset = 0.0f;        ///< height of the object's origin above the ground it stands on
    /// Held up (others or a wall in the way) this near to the destination
    /// counts as arrived; so does being held up against a walker that
    /// arrived at about the same spot, or held up making no headway at the edge
    /// of such a pile. Walkers bunch and would otherwise push forever.
    float arrivalRadius = 1.0f;
    bool isStopped = false;         ///< keeps the destination but does not move

    /// Walks to `target`, or to the nearest point of the mesh a path reaches.
    /// False when no path exists; an agent that is hidden or has no mesh yet
    /// keeps the destination and walks once it is on a mesh.
    bool setDestination(const Vec3& target);
    /// The point walked to (the destination brought onto reachable ground).
    Vec3 destination() const { return walk_.target; }
    bool hasDestination() const { return walk_.hasDestination; }
    /// Reached the last destination; false again when a new one is set.
    bool hasArrived() const { return walk_.hasDestination && walk_.arrived; }
    /// Distance left along the path (straight while the path is still being
    /// found; 0 without a destination).
    float remainingDistance() const;
    Vec3 velocity() const;
    /// Puts the agent at once on the mesh point nearest to `ground`; it keeps
    /// its destination. False when it is not on a mesh there.
    bool warp(const Vec3& ground);
    /// Currently walking on a mesh (shown, enabled and a mesh baked).
    bool onMesh() const { return walk_.slot >= 0; }

    void onEnterScene(Scene& scene) override;
    void onLeaveScene(Scene& scene) override;
    ~NavAgent() override;

private:
    friend class NavigationWorld;

    /// The agent's life in the crowd. Never copied: a copy of a template
    /// starts outside any crowd, with no destination.
    struct Walk {
        NavigationWorld* world = nullptr;
        int slot = -1;                 // crowd slot, -1 while outside the crowd
        bool hasDestination = false;
        bool arrived = false;
        Vec3 requested{0, 0, 0};       // as asked for
        Vec3 target{0, 0, 0};          // brought onto reachable ground
        Vec3 written{0, 0, 0};         // where the agent last put its object
        float heldUp = 0;              // seconds spent slow while walking
        float nearest = 0;             // the distance left at the last headway
        float stalled = 0;             // seconds since the distance left last shrank by a headway
        bool parked = false;           // held: the crowd keeps no target for it meanwhile

        Walk() = default;
        Walk(const Walk&) {}
        Walk& operator=(const Walk&) { return *this; }
    };
    Walk walk_;
};

} // namespace eng
