/*
 * Sends the player off to find a new gang member. The talk comes from a fixed table whose steps
 * only speak until the last two: one plays the story's turn, the other stores the progress and
 * shows bimoSit in the chapter.
 */
#include "game/story/tarnoDiRumahAngker.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<tarnoDiRumahAngker>("tarnoDiRumahAngker", {LAPAK_OP(tarnoDiRumahAngker, chatDimulai)});

namespace {
const TalkStep<tarnoDiRumahAngker> kTalk[] = {
    {"Hai terimakasih sudah menunggu kedatanganku", 3},
    {"Bagaimana tokomu? apakah sudah aman selama ini?...", 4},
    {"Disini ada perlu yang mau aku sampaikan...", 3},
    {"Geng kita perlu banyak anggota...", 3},
    {"Karna geng BOGOR terlalu banyak untuk kita lawan...", 3},
    {"Jadi aku minta bantuan lagi untuk mencarikan anggota baru di geng kita!", 5},
    {"Aku sudah percaya dengan mu, jadi aku serahkan tugas ini kepadamu", 5},
    {"aku akan tunggu disini selamanya untuk menunggu anggota baru kita!", 3},
    {"Jadi carikan sampai ketemu! dan bilang kepadaku...", 3},
    {nullptr, 2, [](tarnoDiRumahAngker& c) { story::storyTurn(c.world()); }},
    {"(Carikan Anggota Baru Di Geng Kamu!)", 0, [](tarnoDiRumahAngker& c) {
         // Writing 0 makes flagSet read rumahAngker as not set, just like a missing key. Both
         // flags are stored before the chapter is looked up, so the progress is kept even if no
         // CHAPTER1 is found.
         story::writeFlag(c.world().prefs(), keys::rumahAngker, 0);
         story::writeFlag(c.world().prefs(), keys::tarno4, 1);
         if (auto* chapter = c.world().findFirst<CHAPTER1>()) story::show(chapter->bimoSit);
     }},
};
} // namespace

std::span<const TalkStep<tarnoDiRumahAngker>> tarnoDiRumahAngker::talk() { return kTalk; }

} // namespace game
