#pragma once
// Console commands of the world store.
namespace eng {
class Console;
class Scene;
}

namespace game {

/// Adds `save` (writes the world now), `load` (puts the saved world back in
/// place of the live one), `world` (how many things of each saved kind are
/// live) and `autosave [on|off]`.
void addWorldCommands(eng::Console& console, eng::Scene& scene);

} // namespace game
