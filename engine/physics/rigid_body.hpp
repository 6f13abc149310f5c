#pragma once
// A rigid body: makes its object, and the colliders on it and on its
// children, move under physics. Dynamic bodies write their pose back to the
// transform after every step; kinematic bodies follow their transform.
#include <cstdint>

#include "engine/component.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

enum class ForceMode {
    Force,           ///< mass * distance / time^2, acts for one physics step
    Acceleration,    ///< distance / time^2, acts for one physics step, ignores mass
    Impulse,         ///< mass * distance / time, at once
    VelocityChange,  ///< distance / time, at once, ignores mass
};

class RigidBody : public ComponentOf<RigidBody> {
public:
    /// Movement and rotation constraints, combined as bits.
    enum Constraint : uint32_t {
        None = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    RigidBody() { moverKind_ = MoverKind::Body; }
    RigidBody(const RigidBody&) = default;
    ~RigidBody() override;

    // Settings: read by the world at the start of every step (and before queries).
    Setting<float> mass{this, 1.0f};
    Setting<float> drag{this, 0.0f};              ///< linear damping per second
    Setting<float> angularDrag{this, 0.05f};      ///< angular damping per second
    Setting<bool> useGravity{this, true};
    Setting<bool> isKinematic{this, false};
    Setting<uint32_t> constraints{this, None};

    /// Frees every movement and rotation axis.
    void clearConstraints() { constraints = None; }

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    /// Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    /// Pushes the body's centre (see ForceMode); wakes it.
    void addForce(const Vec3& v, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& v, ForceMode mode = ForceMode::Force);

    /// At rest and no longer simulated until touched, moved or pushed.
    bool isSleeping() const;
    void wakeUp();

    void onEnterScene(Scene& scene) override;
    void onLeaveScene(Scene& scene) override;
    /// The world's next sync visits this body.
    void onSettingChanged() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    PhysicsLink link_;
    // Writes and pushes wait for the world's next step or query, which
    // applies them after any switch made in the same frame (a throw turns
    // the body dynamic and pushes it at once). A copy inherits none.
    struct Pending {
        bool any = false;   ///< something below was asked
        bool setVelocity = false, setAngular = false, wake = false;
        Vec3 velocity{0}, angular{0};
        Vec3 force{0}, torque{0}, angularAcceleration{0}, impulse{0}, torqueImpulse{0}, deltaVelocity{0}, deltaAngular{0};
    };
    class PendingSlot {   // copies start empty
    public:
        PendingSlot() = default;
        PendingSlot(const PendingSlot&) {}
        PendingSlot& operator=(const PendingSlot&) { return *this; }
        Pending value;
    };
    PendingSlot pending_;
    void notePush();
};

} // namespace eng
