#pragma once
// What a behaviour keeps of its last ray hit beyond the current step: the
// point and a checked reference to the object hit.
#include "engine/math.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

struct RayHitRecord {
    eng::Vec3 point{0, 0, 0};
    eng::Ref<eng::SceneObject> object;   ///< the body's object, or the collider's when it has no body

    static RayHitRecord of(const eng::RaycastHit& hit) { return {hit.point, hit.bodyObject()}; }
};

} // namespace game
