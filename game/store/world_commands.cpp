/*
 * Adds console commands that act on the scene's world store and preferences and answer with text.
 * The save, load and world commands look the SaveSystem up at each call and share one census of
 * live things. The autosave command touches only a preference, so it works without a store. Bad
 * input or a missing store ends the command with a ConsoleError.
 */
#include "game/store/world_commands.hpp"

#include <string>

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

namespace {
using Args = eng::Console::Args;

SaveSystem& store(eng::Scene& scene) {
    auto* s = scene.findFirst<SaveSystem>();
    if (!s) throw eng::ConsoleError("no world store in the scene");
    return *s;
}

/// "budgetpc=N art=N ..." for the live things of this scene, in table order.
std::string census(SaveSystem& s) {
    // Indexed by SavedKind, so the labels must follow that enum's order; a kind added there needs
    // a label here, or its entry is a null pointer.
    static constexpr const char* kLabels[kSavedKinds] = {"budgetpc", "art", "gamingpc", "decor",
                                                          "shelves", "products", "packs"};
    std::string out;
    for (int k = 0; k < kSavedKinds; ++k) {
        if (k) out += ' ';
        out.append(kLabels[k]).append("=").append(std::to_string(s.liveCount(static_cast<SavedKind>(k))));
    }
    return out;
}
} // namespace

void addWorldCommands(eng::Console& console, eng::Scene& scene) {
    // The lambdas hold the scene by reference, so the scene must outlive these commands.
    console.add("save", "", [&scene](const Args&) {
        SaveSystem& s = store(scene);
        s.SavePC();
        return "saved " + std::to_string(s.lastSaveFiles()) + " files (" + std::to_string(s.lastSaveWritten()) +
               " written): " + census(s);
    });
    console.add("load", "", [&scene](const Args&) {
        SaveSystem& s = store(scene);
        s.reloadWorld();
        return "loaded: " + census(s);
    });
    console.add("world", "", [&scene](const Args&) { return census(store(scene)); });
    console.add("autosave", "[on|off]", [&scene](const Args& a) {
        if (a.size() > 1 || (a.size() == 1 && a[0] != "on" && a[0] != "off"))
            throw eng::ConsoleError("autosave takes on or off");
        if (a.size() == 1) scene.prefs().setFloat(keys::autoSave, a[0] == "on" ? 1.0f : 0.0f);
        // Read back after any write; an unset preference counts as 1, so a bare autosave then
        // answers "autosave on".
        return std::string(scene.prefs().getFloat(keys::autoSave, 1) == 0 ? "autosave off" : "autosave on");
    });
}

} // namespace game
