#pragma once
// The haunted house south-west of the shop, where the boss waits for the
// player and later meets his new deputy; and the magician by the street with
// the ten red hairs he asks for, scattered about the town.
namespace eng { class Scene; }

namespace game {

class CHAPTER1;

/// Builds the haunted house, its two story groups and the magician with his
/// hairs, and wires the registry's fields for them.
void buildHauntedHouse(eng::Scene& scene, CHAPTER1& chapter);

} // namespace game
