#pragma once
// A small world for the player's tests: flat ground, the player rig standing
// on it facing +z, the sound cues, and helpers to set out things to take,
// counters and walls and to aim the camera.
#include <cmath>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/player/first_person_motion.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/town/player_rig.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

class PlayerWorld : public TestWorld {
protected:
    static constexpr float kBodyCentreY = 1.0f;   ///< the rig's capsule stands on y = 0

    /// A static box centred at `centre`.
    eng::SceneObject* solid(const std::string& name, const std::string& tag, eng::Vec3 centre, eng::Vec3 size) {
        eng::SceneObject* o = scene().create(name);
        o->tag = tag;
        o->setLocalPosition(centre);
        o->add<eng::BoxCollider>()->size = size;
        return o;
    }
    eng::SceneObject* ground() { return solid("Ground", "tanah", {0, -0.5f, 0}, {60, 1, 60}); }

    /// A takeable thing: a box collider and a rigid body, resting on the ground.
    eng::SceneObject* thing(const std::string& name, const std::string& tag, eng::Vec3 at,
                            eng::Vec3 size = {0.4f, 0.4f, 0.4f}) {
        eng::SceneObject* o = solid(name, tag, at, size);
        o->add<eng::RigidBody>();
        return o;
    }

    /// The player rig at (x, 1, z) on the ground, plus the sound cues.
    game::PlayerRig& player(float x = 0, float z = 0, float yaw = 0) {
        auto* cues = spawn<game::SfxManager>("SfxManager");
        cues->sfxGrab = scene().create("sfxGrab", cues->object())->add<eng::AudioSource>();
        cues->sfxGrab->clip = "grab";
        rig = game::buildPlayer(scene(), {x, kBodyCentreY, z}, yaw);
        return rig;
    }

    /// Turns the body and tilts the camera so that it looks at `target`.
    void lookAt(eng::Vec3 target) {
        const eng::Vec3 d = target - rig.camera->position();
        const float yaw = std::atan2(d.x, d.z) * 57.2957795f;
        const float pitch = -std::asin(d.y / glm::length(d)) * 57.2957795f;
        aim(yaw, pitch);
    }
    void aim(float yaw, float pitch) {
        if (rig.desktop) game::FirstPersonMotion::aim(*rig.desktop, yaw, pitch);
    }
    /// Up into the open sky: no ray hits anything.
    void lookAtSky() { aim(0, -45); }

    /// Holds a key for exactly one frame.
    void tap(eng::Key k) {
        hold(k);
        step();
        release(k);
    }

    game::PlayerRayCast& hand() { return *rig.hand; }

    game::PlayerRig rig;
};

/// Whether two rotations turn things the same way (Euler angles are not
/// unique, so rotations are compared, not angles).
inline bool sameRotation(const eng::Quat& a, const eng::Quat& b) {
    return std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) > 0.9999f;
}

} // namespace testing_support
