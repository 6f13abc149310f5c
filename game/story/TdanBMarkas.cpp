/*
 * Runs the beef errand at the base, from request to departure. The opening talk pays the player
 * and, in its last step, sets modeDaging; from then on the trigger passes goods to takeBeef, which
 * counts them in daging. The closing beef schedules setelahMisiDaging, whose talk clears
 * modeDaging, brings up the pair at the shop front, stores coomingsoon6 and hides this pair.
 */
#include "game/story/TdanBMarkas.hpp"

#include <string>

#include "engine/operations.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/store/Produk.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

// The code below hands both operations to invoke by name as strings, so a renamed method has to be
// changed there as well as here.
static const bool registered = eng::registerBehaviour<TdanBMarkas>(
    "TdanBMarkas", {LAPAK_OP(TdanBMarkas, chatDimulai), LAPAK_OP(TdanBMarkas, setelahMisiDaging)});

namespace {
using Pair = TdanBMarkas;

// Gives null when the scene has no CHAPTER1, so each caller tests the result before using it.
CHAPTER1* chapter(Pair& c) { return c.world().findFirst<CHAPTER1>(); }

const TalkStep<Pair> kTalk[] = {
    {"T : Hay, terima kasih sudah mendatangi markas ini!", 4},
    {"B : Waw markas ini sangat sederhana!", 4},
    {"T : Hihihi, iya karena kita ini masih geng baru", 4},
    {"B : Oke, sekarang aku membantu bagian apa?", 4},
    {"T : Sejauh ini aku belum punya tugas untukmu!", 4},
    {"B : Oke , jadi?", 4},
    {"T : Kita akan menyantai untuk menyusun rencana terlebih dahulu!!", 4},
    {"T : Sekarang tolong belikan 40 Daging Sapi untuk kita makan!", 4},
    {"T : Aku akan memberimu uang dan belanjakan se baik mungkin!", 4},
    {"Tarno Smoke Memberikan uang sebanyak $5000", 4, [](Pair& c) {
         playSfx(c.world(), &SfxManager::sfxUang);
         addMoney(c.world(), Pair::kUangDaging);
     }},
    {"0/40 Daging Sapi", 0, [](Pair& c) {
         story::storyTurn(c.world());
         // Set in the last step, so beef brought in while the request is still being spoken is not
         // counted.
         c.modeDaging = true;
     }},
};

const TalkStep<Pair> kAfterBeef[] = {
    {"T : Terimakasih sudah mau membantuku lagi! uang lebih nya kamu simpan saja!", 4,
     [](Pair& c) { c.modeDaging = false; }},
    {nullptr, 2, [](Pair& c) { story::storyTurn(c.world()); }},
    {"T : Akhirnya kita sudah kenyang setelah memakan daging ini!", 4},
    {"T : Selanjutnya kita akan mempersiapkan strategi kita untuk melawan geng bogor!!", 4, [](Pair& c) {
         // The shop front pair is shown two steps before the base pair is hidden, so for that
         // stretch both are present.
         if (auto* r = chapter(c)) story::show(r->TdanBdiLapak13);
     }},
    // Written through the story's kit: the pair has left the base for good.
    {"Kita akan pergi ke depan lapakria sekarang!", 4,
     [](Pair& c) { story::writeFlag(c.world().prefs(), keys::coomingsoon6, 1); }},
    {nullptr, 0, [](Pair& c) {
         story::storyTurn(c.world());
         if (auto* r = chapter(c)) story::hide(r->tarnoDanBimoDiMarkas);
     }},
};
} // namespace

std::span<const TalkStep<Pair>> TdanBMarkas::talk() { return kTalk; }
std::span<const TalkStep<Pair>> TdanBMarkas::afterBeefSteps() { return kAfterBeef; }

void TdanBMarkas::onFirstFrame() {
    // The flag comes from the after-beef talk; once it is stored, the start of the scene puts the
    // shop front pair away.
    if (!story::flagSet(prefs(), keys::coomingsoon6)) return;
    if (auto* r = chapter(*this)) story::hide(r->TdanBdiLapak13);
}

void TdanBMarkas::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::Player) {
        // Either flag is enough to block a second start. Both are set together below and this
        // class does not clear them, so walking in again does not restart the opening talk.
        if (cek || gas) return;
        invoke("chatDimulai", kTalkDelay);
        gas = true;
        cek = true;
        return;
    }
    // modeDaging is tested before handedOverBefore, so goods that touch the trigger before the
    // request is open never reach that check.
    if (other.tag == tags::out && modeDaging && !story::handedOverBefore(other)) takeBeef(other);
}

void TdanBMarkas::takeBeef(eng::SceneObject& beef) {
    const Produk* product = beef.get<Produk>();
    if (!product || product->name != kDagingSapi) return;
    // The fortieth is never counted: the label stays at 39 until the request
    // closes, and every beef in the seconds before that is one more "fortieth".
    if (daging == 39) {
        world().destroy(&beef);
        story::storyTurn(world());
        invoke("setelahMisiDaging", kSetelahDagingDelay);
        return;
    }
    // The first beef takes the count from 0 to 1 and shows 1/40; the thirty-ninth makes it 39, the
    // value the test above waits for.
    daging += 1;
    say((eng::plainDecimal(daging) + "/40 Daging Sapi").c_str());
    world().destroy(&beef);
}

void TdanBMarkas::setelahMisiDaging() { startSequence(playTalk(*this, afterBeefSteps())); }

} // namespace game
