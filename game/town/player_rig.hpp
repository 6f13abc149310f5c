#pragma once
// The player as the town places it: the body with its character controller
// and controller behaviour, the main camera, the hand with its anchors, the
// name and price label, and the hint panels on their own canvas.
#include "engine/math.hpp"
#include "game/town/touch_rigs.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class Player;
class PlayerController;
class PlayerMovement;
class PlayerRayCast;
class DetectNama;

struct PlayerRig {
    eng::SceneObject* body = nullptr;          ///< tagged "Player"
    eng::SceneObject* camera = nullptr;        ///< tagged "MainCamera", child of the body
    Player* desktop = nullptr;                 ///< the desktop controller (none on phones)
    PlayerController* touch = nullptr;         ///< the touch camera controller (phones)
    PlayerMovement* mover = nullptr;           ///< the rigid-body mover (phones, by choice)
    PlayerRayCast* hand = nullptr;
    DetectNama* label = nullptr;
};

/// Builds the player with the centre of its body at `position`, facing
/// `yawDegrees`. The app's platform at this moment picks the controls:
/// "Phone" gets the hand in phone mode and the touch rig `phoneRig`, anything
/// else the desktop controller and the hand reading the keys.
PlayerRig buildPlayer(eng::Scene& scene, const eng::Vec3& position, float yawDegrees = 0,
                      PhoneRig phoneRig = PhoneRig::FirstPerson);

} // namespace game
