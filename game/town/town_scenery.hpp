#pragma once
// The town's scenery: textures on the fixed geometry, the shop's facade and
// lights, the street with its pavements, houses, trees, fences, street lamps
// and props. Looks only, apart from the houses' walls, which stand clear of
// the walkers' ways and are cut out of the navigation mesh like the shop's.
namespace eng {
class Scene;
}

namespace game {

void buildScenery(eng::Scene& scene);

/// The group of lights that only show at night.
inline constexpr const char* kNightLightsName = "CahayaMalam";

/// Sets the scenery for the time of day at once: the lamps' pools of light
/// show at night, the clouds dim (the clock and the clouds' glow keep them so).
void lightScenery(eng::Scene& scene, bool night);

} // namespace game
