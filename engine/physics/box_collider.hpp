#pragma once
// A box-shaped collider. Without a rigid body on its object or above it, it
// is static (it still follows its transform when moved). A trigger volume
// reports overlaps and pushes nothing.
#include "engine/physics/collider.hpp"

namespace eng {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    ~BoxCollider() override;

    Setting<Vec3> size = Vec3{1, 1, 1};     ///< in the object's local units (scaled by the transform)
    Setting<Vec3> center = Vec3{0, 0, 0};   ///< in the object's local space
    Setting<bool> isTrigger = false;

    void onEnterScene(Scene& scene) override;
    void onLeaveScene(Scene& scene) override;
};

} // namespace eng
