/*
 * Adds two console commands for driving and checking the story. One reports the state as two
 * lines, the flags that are set and the characters that are shown; the other fills an entry field
 * and runs its end-of-edit operations as if the player had typed.
 */
#include "game/story/story_commands.hpp"

#include <string>
#include <vector>

#include "engine/console.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/TBK1Lorong.hpp"
#include "game/story/TBK2_End.hpp"
#include "game/story/TBK2_Markas.hpp"
#include "game/story/TarnoDanBimoDiRumahAngker.hpp"
#include "game/story/TarnoDepanLapakria.hpp"
#include "game/story/TdanBDiLapakjaya13.hpp"
#include "game/story/TdanBDiMarkas13.hpp"
#include "game/story/TdanBMarkas.hpp"
#include "game/story/badutAjaib.hpp"
#include "game/story/bimoSit.hpp"
#include "game/story/misi1.hpp"
#include "game/story/tarno1.hpp"
#include "game/story/tarnoDiRumahAngker.hpp"

namespace game {

namespace {
using Args = eng::Console::Args;

// The keys the story writes, in the order of the chain.
constexpr const char* kStoryKeys[] = {
    keys::misi1, keys::tarno1, keys::bocil, keys::segel, keys::tarno2, keys::tarno3, keys::singa, keys::penjaga,
    keys::rumahAngker, keys::tarno4, keys::tarno5, keys::tarno6, keys::coomingsoon6, keys::TB13, keys::TBK1,
    keys::TBK2, keys::TBK3, keys::SM, keys::TBK4, keys::BocilSD, keys::misiSulap,
};

// The fold over the comma operator runs add once for each listed type, from left to right, so
// names come out in the order of the template arguments.
template <class... Characters>
void appendShown(eng::Scene& scene, std::string& out) {
    // Generic because findAll gives a different pointer type for each character class.
    auto add = [&](const auto& shown) {
        for (auto* c : shown) out.append(" ").append(c->object()->name);
    };
    (add(scene.findAll<Characters>()), ...);
}

std::string storyState(eng::Scene& scene) {
    std::string out = "flags:";
    // Only a value of exactly 1 is listed, in the order of kStoryKeys. With no flag set the line
    // is a bare "flags:".
    for (const char* key : kStoryKeys)
        if (scene.prefs().getFloat(key) == 1.0f) out.append(" ").append(key);
    out += "\nshown:";
    // Split into several calls so that the base boss, who needs his own test, lands between
    // bimoSit and tarnoDiRumahAngker in the output.
    appendShown<misi1, tarno1, TarnoDepanLapakria, bimoSit>(scene, out);
    // The base boss talks from an always-shown object; he is there while his figure is.
    for (auto* chapter : scene.findAll<CHAPTER1>())
        if (chapter->tarnoDiMarkas && chapter->tarnoDiMarkas->activeInHierarchy())
            out.append(" ").append(chapter->tarnoDiMarkas->name);
    appendShown<tarnoDiRumahAngker, TarnoDanBimoDiRumahAngker, badutAjaib, TBK1Lorong, TBK2_Markas, TBK2_End>(scene, out);
    appendShown<TdanBMarkas, TdanBDiLapakjaya13, TdanBDiMarkas13>(scene, out);
    return out;
}
} // namespace

// The commands keep references to the scene and the console, so both must outlive any use of them.
void addStoryCommands(eng::Console& console, eng::Scene& scene) {
    console.add("story", "", [&scene](const Args& a) {
        eng::Console::expectArgs(a, 0);
        return storyState(scene);
    });
    console.add("type", "ENTRY_OBJECT TEXT", [&console](const Args& a) {
        eng::Console::expectArgs(a, 2);
        auto* field = console.object(a[0]).get<eng::InputField>();
        if (!field) throw eng::ConsoleError(a[0] + " is not an entry field");
        field->text = a[1];
        // Run after the text is stored, so the operations read the new value.
        for (const auto& op : field->onEndEdit) op.run();
        return std::string("ok");
    });
}

} // namespace game
