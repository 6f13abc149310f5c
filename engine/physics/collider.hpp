#pragma once
// The common base of everything that occupies space in the physics world:
// box colliders and the character controller's capsule.
#include "engine/component.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

class Collider : public Component {
public:
    /// The rigid body this collider belongs to: the nearest one on its object
    /// or above it, or nullptr for a static collider.
    RigidBody* attachedRigidBody() const;

    /// The world's next sync visits this collider.
    void onSettingChanged() override;

protected:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    PhysicsLink link_;
};

} // namespace eng
