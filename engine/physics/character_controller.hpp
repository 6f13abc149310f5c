#pragma once
// The player's body: an upright capsule moved by displacements, sliding
// along walls and climbing small steps. It has no gravity of its own: the
// behaviour that moves it owns its vertical speed.
#include <cstdint>

#include "engine/physics/collider.hpp"

namespace eng {

/// Where the last move was blocked, combined as bits.
enum CollisionFlags : uint32_t {
    CollidedNone = 0,
    CollidedSides = 1u << 0,
    CollidedAbove = 1u << 1,
    CollidedBelow = 1u << 2,
};

class CharacterController : public ComponentOf<CharacterController, Collider> {
public:
    CharacterController() { moverKind_ = MoverKind::Character; }
    CharacterController(const CharacterController&) = default;
    ~CharacterController() override;

    Setting<float> height{this, 2.0f};           ///< capsule height, caps included
    Setting<float> radius{this, 0.5f};
    Setting<Vec3> center{this, Vec3{0, 0, 0}};   ///< capsule centre relative to the object's position
    float stepOffset = 0.3f;    ///< highest step climbed without jumping
    float slopeLimit = 45.0f;   ///< steepest ground, in degrees, that still counts as ground
    float skinWidth = 0.02f;    ///< gap kept between the capsule and what it touches

    /// Moves the object by `displacement` at once, stopping at and sliding
    /// along solid colliders (triggers are passed through). Returns where it
    /// was blocked. A disabled or hidden controller does not move.
    uint32_t move(const Vec3& displacement);
    /// The last move ended standing on walkable ground.
    bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
    uint32_t collisionFlags() const { return flags_; }
    /// Displacement of the last move divided by the frame time.
    Vec3 velocity() const { return velocity_; }

    void onEnterScene(Scene& scene) override;
    void onLeaveScene(Scene& scene) override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    uint32_t flags_ = CollidedNone;
    Vec3 velocity_{0, 0, 0};
};

} // namespace eng
