#pragma once
// Console commands that move and aim the player and report what the hand holds.
namespace eng {
class Console;
class Scene;
}

namespace game {

/// Adds `player pos X Y Z`, `player aim YAW PITCH`, `player where` and `player hand`.
void addPlayerCommands(eng::Console& console, eng::Scene& scene);

} // namespace game
