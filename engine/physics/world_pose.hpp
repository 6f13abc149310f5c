#pragma once
// World position, rotation and scale of a scene object in one walk up its
// parents, and the pose of a descendant inside an ancestor's frame. Both are
// computed from local fields only, so they repeat bit for bit while nothing
// changes: the physics world compares them to tell moves made outside it.
#include "engine/scene_object.hpp"

namespace eng::physics {

struct WorldPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool operator==(const WorldPose&) const = default;
};

WorldPose worldPoseOf(const SceneObject& obj);

/// A point and rotation given in `obj`'s local space, expressed in the
/// unscaled frame of `ancestor` (which must be `obj` or above it).
struct LocalPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const LocalPose&) const = default;
};
LocalPose poseInAncestor(const SceneObject& obj, const Vec3& localPoint, const SceneObject& ancestor);

} // namespace eng::physics
