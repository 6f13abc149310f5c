/*
 * Plays the child's talk from a fixed table and rebuilds its results on a later load. The table's
 * last step shows the seal, stores three flags and reveals the mission button; onFirstFrame reads
 * those flags back and restores the same state. A lasting effect added to that step therefore
 * needs its counterpart in onFirstFrame.
 */
#include "game/story/tarno1.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<tarno1>("tarno1", {LAPAK_OP(tarno1, chatDimulai)});

namespace {
const TalkStep<tarno1> kTalk[] = {
    {"Halo Kak!!", 2},
    {"Saya mau top up ke toko kakaknya!", 3},
    {"Tetapi barusan aku ketakutan!!", 3},
    {"Ketakutan karna melihat segerombolan orang!", 3},
    {"Orang'' itu sangat banyak dan berbaju ungu...", 3},
    {"Pas aku mau masuk toko mereka bilang...", 3},
    {"''Ini toko kami segel dek, kamu jangan masuk''", 3},
    {"Aku langsung lari ketakutan dan kini aku sedang menunggu temanku!", 3},
    {"Semoga kakaknya gak kenapa napa,..", 2},
    {"(END DIALOG)", 0, [](tarno1& c) {
         // The seal comes before the flags; the child's talk has no flash.
         story::show(c.tokoDisegelGeng);
         auto& prefs = c.world().prefs();
         story::writeFlag(prefs, keys::tarno1, 1);
         story::writeFlag(prefs, keys::segel, 1);
         story::writeFlag(prefs, keys::bocil, 1);
         playSfx(c.world(), &SfxManager::sfxWhoost);
         story::show(c.tombolYTMisi);
     }},
};
} // namespace

std::span<const TalkStep<tarno1>> tarno1::talk() { return kTalk; }

void tarno1::onFirstFrame() {
    // Each flag is tested on its own: bocil ends the child's talk, segel brings back the seal and
    // tarno1 the button. tarno2 is only read here, to show the boss again.
    const auto& store = prefs();
    if (story::flagSet(store, keys::tarno1)) story::show(tombolYTMisi);
    if (story::flagSet(store, keys::bocil)) {
        say("(Completed)");
        gas = true;   // the child never talks again
    }
    if (story::flagSet(store, keys::tarno2)) story::show(tarnodepanLapakria);
    if (story::flagSet(store, keys::segel)) story::show(tokoDisegelGeng);
}

} // namespace game
