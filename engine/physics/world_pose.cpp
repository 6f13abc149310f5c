/*
 * Composes local transforms, recursing up to the root for world poses and looping upward for
 * ancestor-relative ones.
 */
#include "engine/physics/world_pose.hpp"

namespace eng::physics {

WorldPose worldPoseOf(const SceneObject& obj) {
    if (!obj.parent()) return {obj.localPosition(), obj.localRotation(), obj.localScale()};
    WorldPose p = worldPoseOf(*obj.parent());
    return {p.position + p.rotation * (p.scale * obj.localPosition()), p.rotation * obj.localRotation(),
            p.scale * obj.localScale()};
}

LocalPose poseInAncestor(const SceneObject& obj, const Vec3& localPoint, const SceneObject& ancestor) {
    Vec3 point = localPoint;
    Quat rot{1, 0, 0, 0};
    // Stops short of the ancestor, keeping its own position and rotation out.
    for (const SceneObject* o = &obj; o && o != &ancestor; o = o->parent()) {
        point = o->localPosition() + o->localRotation() * (o->localScale() * point);
        rot = o->localRotation() * rot;
    }
    // The ancestor's world scale still applies: at scale 2, x = 1 becomes 2.
    return {worldPoseOf(ancestor).scale * point, rot};
}

} // namespace eng::physics
