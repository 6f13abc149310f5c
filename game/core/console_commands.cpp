/*
 * Prepares the console for the game: it declares the value kind of each key in the preference
 * table, then adds a command that takes the shown texts from the notification feed.
 */
#include "game/core/console_commands.hpp"

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

namespace {
/// Every game key keeps the kind the game reads it with, whoever sets it.
void declareKeyKinds(eng::PreferenceStore& prefs) {
    using Kind = eng::PreferenceStore::Kind;
    // A kind that is neither Float nor Int is declared as String.
    for (const PrefKey& key : kPrefKeys)
        prefs.declareKind(key.name, key.kind == PrefKind::Float ? Kind::Float
                                    : key.kind == PrefKind::Int ? Kind::Int
                                                                : Kind::String);
}
} // namespace

void addGameCommands(eng::Console& console, eng::Scene& scene) {
    declareKeyKinds(scene.prefs());
    // The command holds the scene by reference, so the scene must outlive it.
    console.add("notifs", "", [&scene](const eng::Console::Args& a) {
        eng::Console::expectArgs(a, 0);
        auto* feed = scene.findFirst<notifSystem>();
        if (!feed) throw eng::ConsoleError("no notification feed in the scene");
        std::vector<std::string> shown = feed->takeShown();
        // The count comes first, then one indented line per text; with none the answer is just "0
        // shown".
        std::string s = std::to_string(shown.size()) + " shown";
        for (const std::string& text : shown) s += "\n  " + text;
        return s;
    });
}

} // namespace game
