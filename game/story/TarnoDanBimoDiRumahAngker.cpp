/*
 * Supplies the haunted house talk as a table of steps, which talk() hands to chatUI in the header
 * for playTalk to run. The spoken lines come first, and the two steps without text at the end
 * carry the actions: a story turn, then the change of flags and the swap of figures found through
 * CHAPTER1.
 */
#include "game/story/TarnoDanBimoDiRumahAngker.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TarnoDanBimoDiRumahAngker>(
    "TarnoDanBimoDiRumahAngker", {LAPAK_OP(TarnoDanBimoDiRumahAngker, chatDimulai)});

namespace {
const TalkStep<TarnoDanBimoDiRumahAngker> kTalk[] = {
    {"B : Halo apakah kamu boss dari geng Cakar?", 4},
    {"T : Iya apakah kamu direkrut oleh temanku?", 4},
    {"B : Iya barusan dia menemuiku di suatu tempat", 4},
    {"T : Oke, apakah kamu bersedia masuk di geng Cakar ini?", 4},
    {"B : Aku bersedia masuk di geng ini dengan senang hati!", 4},
    {"T : Oke terimakasih sudah mau masuk di geng kami!", 4},
    {"B : Tapi, aku boleh minta bantuan sedikit?", 4},
    {"T : Boleh, akan dibantu sama wakil geng ku!", 4},
    {"B : Hmm, kapan2 aja deh belum butuh soalnya", 4},
    {"T : OO Oke, jika ingin bantuan maka langsung berbicara dengan ku / wakil ku!", 4},
    {"T : Sekarang ayo aku tunjukkan markas geng kita!", 4},
    {"B : Oke, aku juga tidak sabar melihat markasnya!", 4},
    {"T : Oke, Let's go!", 3},
    {nullptr, 3, [](TarnoDanBimoDiRumahAngker& c) { story::storyTurn(c.world()); }},
    {nullptr, 0, [](TarnoDanBimoDiRumahAngker& c) {
         story::writeFlag(c.world().prefs(), keys::tarno6, 1);
         // Raised before lowered: tarno6 is already 1 when tarno5 goes to 0, so the chain never
         // stands with both cleared between the two writes.
         story::writeFlag(c.world().prefs(), keys::tarno5, 0);
         // The flags are written ahead of this lookup, so a scene without a CHAPTER1 still moves
         // the chain on and skips just the swap of figures.
         if (auto* chapter = c.world().findFirst<CHAPTER1>()) {
             story::show(chapter->tarnoDanBimoDiMarkas);
             story::hide(chapter->bimoRumahAngker);
         }
     }},
};
} // namespace

std::span<const TalkStep<TarnoDanBimoDiRumahAngker>> TarnoDanBimoDiRumahAngker::talk() { return kTalk; }

} // namespace game
