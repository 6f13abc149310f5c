#pragma once
// Console commands of the story: `story` (the story flags that are set and
// the story characters now shown) and `type` (text into an entry field, as
// the player types it).
namespace eng {
class Console;
class Scene;
}

namespace game {

void addStoryCommands(eng::Console& console, eng::Scene& scene);

} // namespace game
