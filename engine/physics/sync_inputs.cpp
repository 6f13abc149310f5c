#include "engine/physics/sync_inputs.hpp"

#include <cstring>

#include "engine/scene_object.hpp"

namespace eng::physics {

namespace {

// Bit for bit: the same bits give the same results downstream, whatever the values.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool samePose(const RootPose& a, const RootPose& b) {
    return sameBits(a.position, b.position) && sameBits(a.rotation, b.rotation) && sameBits(a.scale, b.scale);
}

RootPose rootPoseOf(const SceneObject& obj) { return {obj.localPosition, obj.localRotation, obj.localScale}; }

} // namespace

ColliderInputs::ColliderInputs(const BoxCollider* b, const CharacterController* cc, const SceneObject& obj)
    : box(b), character(cc), object(&obj), pose(rootPoseOf(obj)), shown(obj.activeInHierarchy()),
      root(obj.parent() == nullptr) {
    if (box) {
        size = box->size;
        center = box->center;
        enabled = box->enabled;
        trigger = box->isTrigger;
    } else if (character) {
        size = {character->radius, character->height, 0};
        center = character->center;
        enabled = character->enabled;
    }
}

bool ColliderInputs::same(const ColliderInputs& o) const {
    return enabled == o.enabled && shown == o.shown && root == o.root && trigger == o.trigger &&
           samePose(pose, o.pose) && sameBits(size, o.size) && sameBits(center, o.center);
}

BodyInputs::BodyInputs(const RigidBody& rb)
    : rigid(&rb), object(rb.object()), pose(rootPoseOf(*object)), mass(rb.mass), drag(rb.drag),
      angularDrag(rb.angularDrag), constraints(rb.constraints), useGravity(rb.useGravity),
      kinematic(rb.isKinematic), shown(object->activeInHierarchy()), root(object->parent() == nullptr) {}

bool BodyInputs::same(const BodyInputs& o) const {
    return shown == o.shown && root == o.root && kinematic == o.kinematic && useGravity == o.useGravity &&
           constraints == o.constraints && sameBits(mass, o.mass) && sameBits(drag, o.drag) &&
           sameBits(angularDrag, o.angularDrag) && samePose(pose, o.pose);
}

} // namespace eng::physics
