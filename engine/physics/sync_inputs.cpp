/*
 * Records the settings and local transforms of colliders and bodies, so that a later pass can
 * compare them with the live components. Each read overwrites the previous record in place, and
 * PoseChain holds the object's pose together with those of its parents.
 */
#include "engine/physics/sync_inputs.hpp"

#include "engine/scene_object.hpp"

namespace eng::physics {

namespace {

RootPose rootPoseOf(const SceneObject& obj) { return {obj.localPosition(), obj.localRotation(), obj.localScale()}; }

} // namespace

PoseChain::PoseChain(const SceneObject& obj) { retake(obj); }

void PoseChain::retakeParents(const SceneObject& obj) {
    parents.clear();
    for (const SceneObject* p = obj.parent(); p; p = p->parent()) parents.push_back(rootPoseOf(*p));
    rooted = parents.empty();
}

bool PoseChain::parentsHold(const SceneObject& obj) const {
    const SceneObject* p = obj.parent();
    for (const RootPose& parent : parents) {
        if (!p || !samePoseAs(parent, *p)) return false;
        p = p->parent();
    }
    // The live chain must end where the record does: two recorded parents against three live ones
    // do not hold, even if the first two match.
    return p == nullptr;
}

void ColliderInputs::read(const BoxCollider* b, const CharacterController* cc, const SceneObject& obj) {
    box = b;
    character = cc;
    object = &obj;
    pose.retake(obj);
    shown = obj.activeInHierarchy();
    if (box) {
        size = box->size;
        center = box->center;
        enabled = box->enabled;
        trigger = box->isTrigger;
    } else if (character) {
        // The capsule is packed just as settingsHold rebuilds it, including the zero, because the
        // two are compared bit for bit.
        size = {character->radius, character->height, 0};
        center = character->center;
        enabled = character->enabled;
        trigger = false;
    }
}

void BodyInputs::read(const RigidBody& rb) {
    rigid = &rb;
    object = rb.object();
    pose.retake(*object);
    mass = rb.mass;
    drag = rb.drag;
    angularDrag = rb.angularDrag;
    constraints = rb.constraints;
    useGravity = rb.useGravity;
    kinematic = rb.isKinematic;
    shown = object->activeInHierarchy();
}

} // namespace eng::physics
