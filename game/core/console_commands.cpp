#include "game/core/console_commands.hpp"

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "game/core/notifSystem.hpp"

namespace game {

void addGameCommands(eng::Console& console, eng::Scene& scene) {
    console.add("notifs", "", [&scene](const eng::Console::Args&) {
        auto* feed = scene.findFirst<notifSystem>();
        if (!feed) throw eng::ConsoleError("no notification feed in the scene");
        std::vector<std::string> shown = feed->takeShown();
        std::string s = std::to_string(shown.size()) + " shown";
        for (const std::string& text : shown) s += "\n  " + text;
        return s;
    });
}

} // namespace game
