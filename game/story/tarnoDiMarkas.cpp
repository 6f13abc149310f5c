/*
 * Runs the boss's errand at the base as three talks joined by two hand-overs. The first talk ends
 * by setting modeNgemis, which opens the product count; the twentieth product starts mintaSinga,
 * and a golden lion schedules abisMintaSinga, which starts the farewell. onTriggerEnter sorts what
 * touches the boss into player, product and decoration. The farewell stores singa before it calls
 * hireGuardAndLeave, and onFirstFrame uses that stored value to finish an errand cut off between
 * the two.
 */
#include "game/story/tarnoDiMarkas.hpp"

#include "engine/operations.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/hazards/penjagaToko.hpp"
#include "game/store/Produk.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<tarnoDiMarkas>(
    "tarnoDiMarkas", {LAPAK_OP(tarnoDiMarkas, chatDimulai), LAPAK_OP(tarnoDiMarkas, mintaSingaVoid),
                      LAPAK_OP(tarnoDiMarkas, abisMintaSinga)});

namespace {
using Boss = tarnoDiMarkas;

const TalkStep<Boss> kTalk[] = {
    {"Hai terimakasih sudah kesini!!", 4},
    {"Sudah aku omongin tadi, aku sudah mengusir Anak Anak Geng BOGOR !", 4},
    {"Namun terkadang geng BOGOR dapat kembali sewaktu waktu!!", 4},
    {"Tenang! ada solusi agar anak anak geng bogor takut ketokomu!", 4},
    {"Caranya cukup beli singa emas dan berikan kepadaku!", 4},
    {"Aku akan memberi solusi agar geng bogor takut datang ke tokomu!", 5},
    {"Oh iya sebelum itu aku lapar, berikan aku sedikit makanan", 4},
    {"Agar aku punya energi untuk mengajari solusi tadi...", 4},
    {"berikan aku makanan di tokomu yang ada sebanyak 20 :D", 4},
    {"Aku tunggu disini...", 3},
    {nullptr, 2, [](Boss& c) { story::storyTurn(c.world()); }},
    // From here on the label shows the product count.
    {nullptr, 0, [](Boss& c) { c.modeNgemis = true; }},
};

// The label keeps the last count it showed through the first wait.
const TalkStep<Boss> kMintaSinga[] = {
    {nullptr, 4},
    {"Wahh Terimakasih banyak sudah memberikan 20 produk ke aku!", 3},
    {"Sekarang tolong belikan singa emas dengan uangku namun tidak banyak!!", 4},
    {"(Memberimu $3000)", 3, [](Boss& c) {
         playSfx(c.world(), &SfxManager::sfxUang);
         addMoney(c.world(), Boss::kUangSinga);
     }},
    {"Jika kamu sudah membeli, berikan singa emas itu ke aku!", 3},
    {"Dan akan aku kasih Penjaga Toko anti kedatangan geng bogor!!", 3},
    {"Beri aku singa emas (0/1)", 0, [](Boss& c) {
         story::storyTurn(c.world());
         c.modeSinga = true;
     }},
};

const TalkStep<Boss> kSelesaiMintaSinga[] = {
    {nullptr, 2},
    {"Terimakasih sudah membantu ku!", 3},
    {"Aku akan memberimu Penjaga Toko yang sudah aku bicarakan tadi!...", 3, [](Boss& c) {
         // The field closes takeLion for the rest of this load and the stored flag does so after a
         // restart; until this step lionTaken_ holds a second lion off.
         c.singa = 1;
         story::writeFlag(c.world().prefs(), keys::singa, 1);
     }},
    {nullptr, 1, [](Boss& c) {
         story::flash(c.world());
         c.hireGuardAndLeave();
     }},
    {"Selamat , penjaga toko sudah saya suruh untuk menjaga tokomu!", 4},
    {"Semoga toko kamu lebih aman jika dijaga Penjaga toko itu!", 4},
    {"Sepertinya aku mau pulang dulu karna sudah capek urusin hal ini!", 4},
    {"Aku akan kesini lagi untuk melanjutkan misi kita!", 4},
    {"Nanti Temui aku di rumah angker, kita akan membicarakan misi berikutnya! (5 MENIT KEDEPAN)", 5},
    {"Aku pulang dulu ya, terimakasih sudah membantu ku!", 4},
    {"Byeee...", 3},
    {nullptr, 2, [](Boss& c) { story::storyTurn(c.world()); }},
    // The boss has gone: his words leave the empty base with him.
    {nullptr, 0, [](Boss& c) {
         if (c.chat) c.chat->text.clear();
     }},
};
} // namespace

std::span<const TalkStep<Boss>> tarnoDiMarkas::talk() { return kTalk; }
std::span<const TalkStep<Boss>> tarnoDiMarkas::mintaSingaSteps() { return kMintaSinga; }
std::span<const TalkStep<Boss>> tarnoDiMarkas::selesaiMintaSingaSteps() { return kSelesaiMintaSinga; }

void tarnoDiMarkas::onFirstFrame() {
    singa = prefs().getFloat(keys::singa);
    // A game left in the seconds between the lion's "singa" and the guard's
    // "penjaga" would leave the boss waiting for a lion he no longer takes:
    // the step is finished here instead.
    if (singa == 1 && story::flagSet(prefs(), keys::tarno3)) hireGuardAndLeave();
}

void tarnoDiMarkas::onFrame() {
    // While the request is open the label is rewritten every frame, which would wipe out spoken
    // lines. So modeNgemis is set by the first talk's last step and cleared as the next talk
    // starts.
    if (!modeNgemis || !chat) return;
    chat->text = "Beri aku " + eng::plainDecimal(totalProdukDiberi) + "/20 Produk!";
}

void tarnoDiMarkas::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::Player) {
        StoryCharacter::onTriggerEnter(other);
        return;
    }
    // If one body reports two contacts in a frame, a single product would otherwise raise the
    // count from 4 to 6.
    if (story::handedOverBefore(other)) return;
    if (other.tag == tags::out) takeProduct(other);
    else if (other.tag == tags::dekor) takeLion(other);
}

void tarnoDiMarkas::takeProduct(eng::SceneObject& product) {
    // Only a shop product counts; loose goods of other kinds are left alone.
    if (!modeNgemis || !product.get<Produk>()) return;
    totalProdukDiberi += 1;
    world().destroy(&product);
    // The count rises in whole steps from 0, which a float holds exactly, so the test for equality
    // with 20 is dependable.
    if (totalProdukDiberi != kProdukDiminta) return;
    story::storyTurn(world());
    startSequence(mintaSinga());
    // The request closes in the same call, before onFrame can draw 20/20: with the nineteenth
    // product already drawn, the label stays at 19/20 until the thanks replace it.
    modeNgemis = false;
}

void tarnoDiMarkas::takeLion(eng::SceneObject& lion) {
    const Foto* piece = lion.get<Foto>();
    // Other decorations can carry the same tag, so the Foto part and its name pick out the golden
    // lion; the rest are left untouched.
    if (singa != 0 || lionTaken_ || !piece || piece->name != kSingaEmas) return;
    lionTaken_ = true;
    say("Akhirnya impianku punya SINGA EMAS tercapai!");
    world().destroy(&lion);
    // The operation is given as text, which has to match the abisMintaSinga entry in the
    // registration at the top.
    invoke("abisMintaSinga", 1);
}

void tarnoDiMarkas::mintaSingaVoid() { startSequence(mintaSinga()); }
void tarnoDiMarkas::abisMintaSinga() { startSequence(selesaiMintaSinga()); }

// Reached from the farewell talk and from onFirstFrame. The flag is written first and does not
// depend on the scene: with no CHAPTER1 or penjagaToko present, the matching call is skipped and
// penjaga is still 1.
void tarnoDiMarkas::hireGuardAndLeave() {
    story::writeFlag(prefs(), keys::penjaga, 1);
    if (auto* chapter = world().findFirst<CHAPTER1>()) chapter->otwKeRumahHantu();
    if (auto* guard = world().findFirst<penjagaToko>()) guard->hire();
}

} // namespace game
