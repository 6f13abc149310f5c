#pragma once
// The town's hazards and chores: the cigarette counter with its buyers and
// order panel, thieves and police officers on the streets, the shop guard
// waiting to be hired, dirt on the shop floor, the broom in the player's
// hands and the rubbish bin.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

struct PlayerRig;

/// A thief (`Pencuri`) with its laugh.
eng::SceneObject* makeThiefTemplate(eng::Scene& scene);
/// A police officer (`polisiScript`) with its detection zone (`DetectPolisi`) on a child.
eng::SceneObject* makePoliceTemplate(eng::Scene& scene);
/// The shop guard's figure; it has no behaviour of its own.
eng::SceneObject* makeGuardTemplate(eng::Scene& scene);
/// A cigarette buyer: a customer (`Ai`) with `beliRokok` set.
eng::SceneObject* makeCigaretteBuyerTemplate(eng::Scene& scene);
/// A dirt patch (`kotoran`) with its trigger volume.
eng::SceneObject* makeDirtTemplate(eng::Scene& scene);

/// Builds them all; `canvas` is the interface's canvas, `rig` the player.
void buildHazards(eng::Scene& scene, eng::SceneObject& canvas, const PlayerRig& rig);

} // namespace game
