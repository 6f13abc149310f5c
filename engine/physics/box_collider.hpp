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

    Vec3 size{1, 1, 1};     ///< in the object's local units (scaled by the transform)
    Vec3 center{0, 0, 0};   ///< in the object's local space
    bool isTrigger = false;

    void onEnterScene(Scene& scene) override;
    void onLeaveScene(Scene& scene) override;
};

} // namespace eng
