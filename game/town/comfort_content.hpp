#pragma once
// The comforts that live in the town itself: the first-play guide on the
// popup, and the sound of the place (the shop's music, the town's ambience).
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class PopupWindow;
class cekLapakria;

/// The guide and the soundscape, wired to the popup, the player's body and
/// the volume at its feet; the town's clock is found in the scene.
void buildComforts(eng::Scene& scene, PopupWindow& popup, eng::SceneObject& player, cekLapakria& feet);

} // namespace game
