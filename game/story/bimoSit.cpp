/*
 * Plays the recruiting talk in the town and then removes the character. The last spoken answer
 * moves the flag from tarno4 to tarno5, the next step takes a story turn and lets CHAPTER1 set up
 * the haunted house, and the final step destroys this object.
 */
#include "game/story/bimoSit.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<bimoSit>("bimoSit", {LAPAK_OP(bimoSit, chatDimulai)});

namespace {
const TalkStep<bimoSit> kTalk[] = {
    {"Hai ada apa kamu mendatangiku?", 3},
    {"Apakah ada urusan denganku?", 4},
    {"(Kamu sedang menceritakan...)", 6},
    {"Apa? apakah aku, kamu invit untuk ikut anggota geng?", 4},
    {"Aku tidak mempunyai skill gelut", 3},
    {"Apa kamu mau merekrut ku?", 4},
    {"(Kamu memujinya...)", 5},
    {"Oke, namun aku butuh penjelasan lebih jelas mengapa me rekrut aku...", 5},
    {"Apakah kamu mempunyai Pemimpin geng?", 4},
    {"Jika kamu mempunyai boss ajak aku ke hadapan Pemimpin geng mu untuk memperjelas kenapa aku di rekrut!", 7},
    {"Oke aku akan pergi ke hadapan bossmu, kira2 dimana?", 4},
    {"(Kamu menjelaskan...)", 4},
    {"Oke aku akan kesana sekarang!!", 4, [](bimoSit& c) {
         story::writeFlag(c.world().prefs(), keys::tarno5, 1);
         story::writeFlag(c.world().prefs(), keys::tarno4, 0);
     }},
    {nullptr, 2, [](bimoSit& c) {
         story::storyTurn(c.world());
         // Called after tarno5 has been stored and before this object is destroyed. Without a
         // chapter the call is skipped, yet the character still leaves in the next step.
         if (auto* chapter = c.world().findFirst<CHAPTER1>()) chapter->BimoDiRumahAngkerSet();
     }},
    {"(Completed)", 0, [](bimoSit& c) { c.world().destroy(c.object()); }},
};
} // namespace

std::span<const TalkStep<bimoSit>> bimoSit::talk() { return kTalk; }

} // namespace game
