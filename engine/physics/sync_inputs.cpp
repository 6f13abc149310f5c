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

PoseChain::PoseChain(const SceneObject& obj) : own(rootPoseOf(obj)) {
    for (const SceneObject* p = obj.parent(); p; p = p->parent()) parents.push_back(rootPoseOf(*p));
}

bool PoseChain::holds(const SceneObject& obj) const {
    if (!samePose(own, rootPoseOf(obj))) return false;
    const SceneObject* p = obj.parent();
    for (const RootPose& parent : parents) {
        if (!p || !samePose(parent, rootPoseOf(*p))) return false;
        p = p->parent();
    }
    return p == nullptr;
}

ColliderInputs::ColliderInputs(const BoxCollider* b, const CharacterController* cc, const SceneObject& obj)
    : box(b), character(cc), object(&obj), pose(obj), shown(obj.activeInHierarchy()) {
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

bool ColliderInputs::holds(bool readShown) const {
    if (!pose.holds(*object)) return false;
    if (readShown && shown != object->activeInHierarchy()) return false;
    if (box)
        return enabled == box->enabled && trigger == box->isTrigger && sameBits(size, box->size) &&
               sameBits(center, box->center);
    return enabled == character->enabled && sameBits(size, Vec3(character->radius, character->height, 0)) &&
           sameBits(center, character->center);
}

BodyInputs::BodyInputs(const RigidBody& rb)
    : rigid(&rb), object(rb.object()), pose(*object), mass(rb.mass), drag(rb.drag),
      angularDrag(rb.angularDrag), constraints(rb.constraints), useGravity(rb.useGravity),
      kinematic(rb.isKinematic), shown(object->activeInHierarchy()) {}

bool BodyInputs::holds(bool readShown) const {
    if (!pose.holds(*object)) return false;
    if (readShown && shown != object->activeInHierarchy()) return false;
    return kinematic == rigid->isKinematic && useGravity == rigid->useGravity && constraints == rigid->constraints &&
           sameBits(mass, rigid->mass) && sameBits(drag, rigid->drag) && sameBits(angularDrag, rigid->angularDrag);
}

} // namespace eng::physics
