#pragma once
// The phone's player rigs: the touch camera controller on the player's body
// (eye camera, camera pole with the third-person camera, body model), or the
// rigid-body mover (yaw pivot, pitch camera, body model, a rigid body with
// its rotation frozen). The camera tagged "MainCamera" follows the mode.
namespace eng { class Scene; }

namespace game {

struct PlayerRig;

enum class PhoneRig {
    FirstPerson,   ///< the touch controller, camera in the head (the phone's default)
    ThirdPerson,   ///< the touch controller, camera behind the body on its pole
    RigidBody,     ///< the rigid-body mover, looking with the touch layer's axes "X" and "Y"
};

/// The phone rig's name for the command line ("first", "third", "body"), and back.
const char* phoneRigName(PhoneRig rig);
bool phoneRigFromName(const char* name, PhoneRig& rig);

/// Adds the chosen controller to the player's body built by buildPlayer.
void addPhoneRig(eng::Scene& scene, PlayerRig& rig, PhoneRig kind);

} // namespace game
