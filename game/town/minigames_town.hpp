#pragma once
// The town's mini-games and odd places: the gacha stand with its page, the
// ball stall and its targets, the prize-drop spawner and its drop points,
// the portals, the hell ground under the town and the developer room.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// Needs the world store's templates and the player's zones in place; wires
/// the player's "jualART" zone to the gacha page.
void buildMinigamesAndEvents(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& playerBody);

} // namespace game
