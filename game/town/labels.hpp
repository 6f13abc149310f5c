#pragma once
// The names the town gives its things: the name and price label that shows
// when the player looks at a thing, and the signs that stand on the stands.
#include <optional>
#include <string>

#include "engine/math.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class namaInfo;

/// Gives `thing` a name (and a price text) for the label in front of the player.
namaInfo* addName(eng::SceneObject& thing, const std::string& name, std::optional<std::string> price = {});
/// A sign over `stand`, readable from across the shop: what it sells and for how much.
eng::SceneObject* addSign(eng::Scene& scene, eng::SceneObject& stand, const std::string& text, float above);
/// A mark on the ground where deliveries land: a bright pad, a tall post and
/// a sign on it that shows from far off. It has no collider: what is
/// delivered falls straight through it to the ground.
eng::SceneObject* addDeliveryMark(eng::Scene& scene, const std::string& name, eng::Vec3 ground,
                                  const std::string& text);

} // namespace game
