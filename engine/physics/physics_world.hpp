#pragma once
// The physics world: rigid bodies, box colliders, trigger volumes, contacts,
// ray casts and the character controller, simulated by Bullet. Components
// register themselves when they enter the live scene; the scene calls
// step() once per fixed step (see docs/ARCHITECTURE.md, "Physics and events").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace eng {

class Scene;
class SceneObject;
class Collider;
class BoxCollider;
class RigidBody;
class CharacterController;

/// Every layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
/// Every layer but "Ignore Raycast" (layer 2): what rays test unless told otherwise.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
/// The mask bit of one layer (0..31).
inline constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

/// What a ray cast hit first.
struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;    ///< the collider hit
    SceneObject* object = nullptr;   ///< the object that carries that collider
    RigidBody* rigidBody = nullptr;  ///< the body the collider belongs to, or nullptr
    /// The body's object when the collider belongs to a body, else the collider's object.
    SceneObject* bodyObject() const;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One fixed step of the simulation, then the trigger and contact events.
    void step(float dt);

    /// The first collider along the ray within maxDistance whose object's
    /// layer is in layerMask. Colliders the ray starts inside are not hit.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = 1e5f, uint32_t layerMask = kDefaultRaycastLayers);

    /// Whether rays stop at trigger volumes.
    bool queriesHitTriggers = true;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    /// The mask of the named layers (unknown names add nothing).
    uint32_t layerMask(const std::vector<std::string>& layerNames) const;

    /// Every sync reads every collider and body anew, as after a change of
    /// the tree (for tests: the world must come out the same either way).
    void setFullSyncs(bool always);

    /// Number of steps taken and live contact / trigger pairs (for tools and tests).
    int64_t stepCount() const;
    size_t touchingPairs() const;
    /// For tests: after each step, read every touching pair afresh as well
    /// and count the steps where the pairs kept from the last step differ
    /// (and the pair walk's notes that differ from their pairs).
    void checkTouchingPairs(bool on);
    int64_t touchingPairMismatches() const;
    /// For tests: at each step, list the awake bodies by a walk over every
    /// body as well and count the steps where the kept list differs.
    void checkAwakeBodies(bool on);
    int64_t awakeBodyMismatches() const;

    struct Impl;

private:
    friend class Collider;
    friend class BoxCollider;
    friend class RigidBody;
    friend class CharacterController;

    Scene& scene_;
    std::unique_ptr<Impl> impl_;
};

/// What a component keeps of its registration: never copied, so that a copy
/// made from a template or a live object registers on its own.
class PhysicsLink {
public:
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }
    PhysicsWorld* world = nullptr;
    void* record = nullptr;   ///< the world's bookkeeping for this component
};

} // namespace eng
