/*
 * Plays the alley meeting as a table of timed lines and, at its end, hands the story on to the
 * trader at the base. StoryCharacter starts the talk and playTalk runs it row by row. The last row
 * changes both the stored flags, for later starts, and the figures in the running scene.
 */
#include "game/story/TBK1Lorong.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TBK1Lorong>("TBK1Lorong", {LAPAK_OP(TBK1Lorong, chatDimulai)});

namespace {
// The waits add up to 72 seconds, and the flags change only in the last row: a quit before then
// leaves TBK1 as it was, so the meeting can be played again.
const TalkStep<TBK1Lorong> kTalk[] = {
    {"Kemal slebew : Keluarga yang sangat bahagia sekali", 5},
    {"Tarno smoke : Begitulah Geng kami, kekeluargaan adalah hal nomor satu", 7},
    {"Kemal slebew : Jika aku lihat dari besarnya perutmu, kelihatannya bukan kekeluargaan yang menjadi hal nomor "
     "satu. Melainkan uang..", 10},
    {"Bimo Johnson : Jaga mulutmu, kau tidak pantas mengucapkan hal seperti itu mengenai geng kami", 10},
    {"Kemal slebew : bagi mereka yang membuat peraturan, tidak ada aturan", 10},
    {"Tarno smoke : Cukup, kami terima angka yang telah engkau tentukan pada kami. Untuk itu, Terima Kasih", 10},
    {"Kemal slebew : Dengan senang hati", 5},
    {"Tarno smoke : Nak, Tadi kami sudah berbicara mengenai transaksi pembelian persenjataan untuk persiapan "
     "perang.. Harganya juga mengikuti harga pasar. Untuk saat ini, tolong bantu aku. Aku ingin kamu membawa uang "
     "sebesar $15000 besok ke markas.Sekarang, cari cara untuk mendapatkan uang sebanyak itu", 15},
    {nullptr, 0, [](TBK1Lorong& c) {
         story::writeFlag(c.world().prefs(), keys::TBK1, 0);
         story::writeFlag(c.world().prefs(), keys::TBK2, 1);
         story::storyTurn(c.world());
         // CHAPTER1 reads the flags only at its first frame, so the figures are swapped here as
         // well.
         if (auto* chapter = c.world().findFirst<CHAPTER1>()) {
             story::show(chapter->TBK2Markas);
             story::hide(chapter->TBK1diLorong);
         }
     }},
};
} // namespace

std::span<const TalkStep<TBK1Lorong>> TBK1Lorong::talk() { return kTalk; }

} // namespace game
