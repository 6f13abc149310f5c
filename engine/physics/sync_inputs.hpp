#pragma once
// What one sync read of each collider and rigid body: the component's
// settings and the object's shown state and transform. The next sync reads
// these few raw fields again and compares them bit for bit before anything
// else; where nothing changed it skips the collider or body, so a shop full of
// resting goods costs little between physics steps.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene_object.hpp"

namespace eng::physics {

/// The local transform of an object with no parent: its world pose.
struct RootPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
};

// Bit for bit: the same bits give the same results downstream, whatever the values.
template <class T>
bool sameBits(const T& a, const std::type_identity_t<T>& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

static_assert(offsetof(RootPose, rotation) == sizeof(Vec3) && offsetof(RootPose, scale) == sizeof(Vec3) + sizeof(Quat) &&
              sizeof(RootPose) == 2 * sizeof(Vec3) + sizeof(Quat));

/// The object's local transform as recorded, read in place. The object's
/// three fields lie side by side as in RootPose (the compiler knows it and
/// drops the other way), so the scan compares them in one go.
inline bool samePoseAs(const RootPose& a, const SceneObject& obj) {
    const auto* at = reinterpret_cast<const char*>(&obj.localPosition());
    const bool packed = reinterpret_cast<const char*>(&obj.localRotation()) == at + sizeof(Vec3) &&
                        reinterpret_cast<const char*>(&obj.localScale()) == at + sizeof(Vec3) + sizeof(Quat);
    if (packed) return std::memcmp(&a, at, sizeof(RootPose)) == 0;
    return sameBits(a.position, obj.localPosition()) && sameBits(a.rotation, obj.localRotation()) &&
           sameBits(a.scale, obj.localScale());
}

/// An object's local transform and those of its parents up to the root: all
/// that its world pose, and its pose inside any of those parents, is made of.
struct PoseChain {
    RootPose own;
    /// No parents were read (`parents` is empty): beside the object's own
    /// pose, so that a root object's check reads one run of memory.
    bool rooted = true;
    std::vector<RootPose> parents;   ///< nearest first; empty for a root object

    PoseChain() = default;
    explicit PoseChain(const SceneObject& obj);
    /// The object and its parents still have these local transforms (the
    /// parent links themselves are watched by the scene's watched structure version,
    /// so a root object stays one until the next full sync).
    bool holds(const SceneObject& obj) const { return samePoseAs(own, obj) && (rooted || parentsHold(obj)); }
    /// Takes on the object's own local transform again (its parents' stay).
    void retakeOwn(const SceneObject& obj) { own = {obj.localPosition(), obj.localRotation(), obj.localScale()}; }
    /// Reads the object and its parents anew, in the memory it holds.
    void retake(const SceneObject& obj) {
        retakeOwn(obj);
        if (!rooted || obj.parent()) retakeParents(obj);
    }

private:
    bool parentsHold(const SceneObject& obj) const;
    void retakeParents(const SceneObject& obj);
};

/// A collider's component and object as the last sync saw them. What a
/// visit of a record whose settings were not told to change reads (the
/// flags, the object, its own pose) comes first, in one cache line; the
/// settings follow.
struct alignas(64) ColliderInputs {
    /// A repeat of the last sync would change nothing while these inputs hold
    /// (but for a trigger's following its body's sleep).
    bool settled = false;
    bool shown = false;
    bool followsSleep = false;   ///< a trigger on a rigid body
    bool enabled = false, trigger = false;
    const SceneObject* object = nullptr;
    PoseChain pose;
    const BoxCollider* box = nullptr;
    const CharacterController* character = nullptr;
    Vec3 size{0, 0, 0};     ///< box size, or capsule radius and height
    Vec3 center{0, 0, 0};

    ColliderInputs() = default;
    ColliderInputs(const BoxCollider* b, const CharacterController* cc, const SceneObject& obj) { read(b, cc, obj); }
    /// Reads the component and object anew; `settled` and `followsSleep` stay.
    void read(const BoxCollider* b, const CharacterController* cc, const SceneObject& obj);
    /// The component and object still read as recorded. The parent and,
    /// unless asked for, the shown state are not read again: a re-parenting
    /// brings a full sync, and a shown or hidden object is listed as changed.
    bool holds(bool readShown) const;
    /// The same but for the pose.
    bool settingsHold(bool readShown) const;
};

/// A rigid body's settings and object as the last sync saw them (`object`
/// null: no rigid body, a character's or an empty slot), laid out as
/// ColliderInputs.
struct alignas(64) BodyInputs {
    /// A repeat of the last sync would change nothing while these inputs hold
    /// and nothing is pending.
    bool settled = false;
    bool shown = false;
    bool useGravity = false, kinematic = false;
    /// A collider record on the same object (its index), or -1: when its pose
    /// held in this pass, the body's, read at the same passes, holds too.
    int twin = -1;
    const SceneObject* object = nullptr;
    PoseChain pose;
    const RigidBody* rigid = nullptr;
    float mass = 0, drag = 0, angularDrag = 0;
    uint32_t constraints = 0;

    BodyInputs() = default;
    explicit BodyInputs(const RigidBody& rb) { read(rb); }
    /// Reads the body and its object anew; `settled` and `twin` stay.
    void read(const RigidBody& rb);
    /// As ColliderInputs::holds.
    bool holds(bool readShown) const;
    /// The same but for the pose, known to hold.
    bool settingsHold(bool readShown) const;
};

// The checks of the scan, inline: it runs over every collider and body
// before each step, ray cast and move.

inline bool ColliderInputs::holds(bool readShown) const { return pose.holds(*object) && settingsHold(readShown); }

inline bool ColliderInputs::settingsHold(bool readShown) const {
    if (readShown && shown != object->activeInHierarchy()) return false;
    if (box)
        return enabled == box->enabled && trigger == box->isTrigger && sameBits(size, box->size) &&
               sameBits(center, box->center);
    return enabled == character->enabled && sameBits(size, Vec3(character->radius, character->height, 0)) &&
           sameBits(center, character->center);
}

inline bool BodyInputs::settingsHold(bool readShown) const {
    if (readShown && shown != object->activeInHierarchy()) return false;
    return kinematic == rigid->isKinematic && useGravity == rigid->useGravity && constraints == rigid->constraints &&
           sameBits(mass, rigid->mass) && sameBits(drag, rigid->drag) && sameBits(angularDrag, rigid->angularDrag);
}

inline bool BodyInputs::holds(bool readShown) const { return pose.holds(*object) && settingsHold(readShown); }

static_assert(offsetof(ColliderInputs, pose) + offsetof(PoseChain, rooted) < 64 &&
                  offsetof(BodyInputs, pose) + offsetof(PoseChain, rooted) < 64,
              "a visit's inputs in one cache line");

} // namespace eng::physics
