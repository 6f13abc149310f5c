#pragma once
// The sky over the town: the sun's disc, the moon on its pivot, the star
// dome, and the clock that turns them and lights the town by the time of day.
namespace eng {
class Scene;
}

namespace game {

class DayAndNightControl;

/// Builds the sky and its clock around the sun "Matahari"; the night lights
/// group, when the town has one, follows the clock.
DayAndNightControl* buildSky(eng::Scene& scene);

} // namespace game
