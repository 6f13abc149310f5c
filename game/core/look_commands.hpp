#pragma once
// Console commands for the look of the game: the sun's shadow quality and the
// time of day the picture shows.
namespace eng {
class Console;
class Scene;
}

namespace game {

/// `shadows [off|low|high]` shows or sets the shadow quality (kept in the
/// preference store); `sky day|night` sets the town's clock to late morning
/// or midnight (the light follows over the next frames).
void addLookCommands(eng::Console& console, eng::Scene& scene);

} // namespace game
