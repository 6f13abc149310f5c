#pragma once
// The computer store across the street from the shop: a kiosk that sells
// gaming PCs by day. Walking up to its counter shows its page; by night its
// shutters are down and the page says when it opens again.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class triggerBeliToko;

/// Builds the kiosk, its zone and its two pages under `canvas`; call once
/// the world store (with the gaming PC template) stands.
triggerBeliToko* buildComputerStore(eng::Scene& scene, eng::SceneObject& canvas);

} // namespace game
