/*
 * Plays the shop front talk about the coming war and ends by bringing up the next lead. The table
 * behind talk() is mostly speech; its last step looks up CHAPTER1, shows ytKemalSlebew, takes a
 * story turn and hides the pair. No flag is written here, so the change lies wholly in which
 * objects are shown.
 */
#include "game/story/TdanBDiLapakjaya13.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<TdanBDiLapakjaya13>("TdanBDiLapakjaya13", {LAPAK_OP(TdanBDiLapakjaya13, chatDimulai)});

namespace {
using Pair = TdanBDiLapakjaya13;

// Neighbouring string literals inside one pair of braces join into a single text: the first entry
// is one speech with the value 15, not three steps. A comma added between them would break the
// entry.
const TalkStep<Pair> kTalk[] = {
    {"Tarno Smoke : ''Hei, Bimo Johnson baru saja memberikan informasi kepadaku bahwa ketua geng bogor telah "
     "menyiapkan rencana untuk melakukan peperangan.Akan tetapi, dia tidak tau geng bogor akan berperang melawan "
     "siapa..Aku khawatir mereka akan berperang melawan geng kita''", 15},
    {"Bimo Johnson : ''Jika mereka mendeklarasikan peperangan kepada kita secara tiba-tiba..geng kita akan hancur dan "
     "kota ini akan dikuasai oleh Geng Bogor..Saat ini, aku hanya tau bahwa ketua mereka berinisial C dan R''", 15},
    {"Tarno Smoke : ''Saat ini, kita juga harus mulai mempersiapkan persenjataan..aku pernah mendengar seseorang "
     "dengan sebutan ''THE TRADER''.Sejujurnya, aku tidak tau apapun mengenai orang itu..dan katanya.Orang itu tidak "
     "bisa dicari dan ditemui..dia sendiri yang harus mencari dan menemui kita''", 15},
    {"Bimo Johnson : ''Aku akan mencoba mencari info tentang orang tersebut di kota ini''", 7},
    {"Tarno Smoke : ''Oh ya, aku kesini hanya ingin memberitaumu tentang hal itu..tidak untuk menyuruhmu melakukan "
     "sesuatu lagi..Kita pergi dulu, jika kamu tau sesuatu tentang orang itu..kabari kami ya !''", 14},
    {"Tarno Smoke : ''Mungkin temanku (kamu) bisa membantu searching di internet!''", 5},
    {"Lihat komputer kasir!", 3},
    {nullptr, 0, [](Pair& c) {
         // Looked up once and tested twice, because the story turn stands between the two uses and
         // has to run with or without a chapter.
         auto* r = c.world().findFirst<CHAPTER1>();
         if (r) story::show(r->ytKemalSlebew);
         story::storyTurn(c.world());
         if (r) story::hide(r->TdanBdiLapak13);
     }},
};
} // namespace

std::span<const TalkStep<Pair>> TdanBDiLapakjaya13::talk() { return kTalk; }

} // namespace game
