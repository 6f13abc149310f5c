#pragma once
// The game's own console commands, added next to the engine's built-ins.
namespace eng {
class Console;
class Scene;
}

namespace game {

/// Adds every game command: `notifs` (the notification texts shown since
/// the last `notifs`); fixes the kinds of the game's preference keys.
void addGameCommands(eng::Console& console, eng::Scene& scene);

} // namespace game
