/*
 * Runs the weapons deal over separate entries into the trader's trigger. The first entry starts
 * the request talk through StoryCharacter, and that talk's last row raises modeNgemis; a later
 * entry then takes the money and starts the after-payment talk. gas stops the request from
 * repeating, while modeNgemis opens and closes the payment. The TBK3 flag carries the finished
 * deal over a restart.
 */
#include "game/story/TBK2_Markas.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TBK2_Markas>(
    "TBK2_Markas", {LAPAK_OP(TBK2_Markas, chatDimulai), LAPAK_OP(TBK2_Markas, sudahNgasihDuit)});

namespace {
/// The deal is done: written the moment the money changes hands, so a quit
/// before the after-payment talk ends never asks for the money again.
void writeDealDone(eng::Scene& scene) {
    for (const char* key : {keys::TBK2, keys::TBK3, keys::SM}) story::writeFlag(scene.prefs(), key, 1);
}

// modeNgemis is raised after the 1-second delay and 15 seconds of lines, so a player who stays
// inside must leave and enter again to pay.
const TalkStep<TBK2_Markas> kTalk[] = {
    {"Kemal slebew : Bagaimana? apa kau sudah siapkan uang nya", 7},
    {"Kemal slebew : Jika sudah ada maka serahkan sekarang!! aku tunggu!", 8},
    {"(Berikan Uang $15.000)", 0, [](TBK2_Markas& c) { c.modeNgemis = true; }},
};

const TalkStep<TBK2_Markas> kAfterPaymentTalk[] = {
    {"Kemal slebew : Terima kasih, persenjataan mu akan datang secepatnya. Senang berbisnis dengan mu.. Seperti nya, "
     "aku nyaman di tempat ini, bolehkan aku sering berkunjung ke markas mu ini?", 12},
    {"Tarno smoke : Tentu saja boleh, silahkan datang kapan saja", 6},
    {"Bimo johnson : Jangan kamu mencoba untuk memata-matai kami. Kau akan tau akibatnya", 9},
    {"Kemal slebew : Tenanglah, Suhu udara akan menjadi sangat panas jika orang seperti mu meluapkan emosi yang tidak "
     "berguna seperti ini", 12},
    {"Kemal slebew : Aku akan membelikan senjata detik ini juga!!", 5},
    {nullptr, 2, [](TBK2_Markas& c) { story::storyTurn(c.world()); }},
    {"(Completed!)", 0, [](TBK2_Markas& c) {
         // Reached 46 seconds after the payment; after an earlier quit, CHAPTER1 shows these two
         // from SM and TBK3 at the next start.
         if (auto* chapter = c.world().findFirst<CHAPTER1>()) {
             story::show(chapter->senjataMarkas);
             story::show(chapter->bocilTBKendSD);
         }
         // sudahNgasihDuit is an operation of its own, so the talk records the deal even when it
         // was started without the payment step.
         writeDealDone(c.world());
     }},
};
} // namespace

std::span<const TalkStep<TBK2_Markas>> TBK2_Markas::talk() { return kTalk; }
std::span<const TalkStep<TBK2_Markas>> TBK2_Markas::afterPaymentTalk() { return kAfterPaymentTalk; }

void TBK2_Markas::onFirstFrame() {
    if (!story::flagSet(prefs(), keys::TBK3)) return;
    gas = true;   // the deal is done: the trader never talks or takes money again
    say("(Completed)");
}

void TBK2_Markas::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    // On the first entry this only schedules the talk; modeNgemis is still false, so the next
    // check returns.
    StoryCharacter::onTriggerEnter(other);
    if (!modeNgemis) return;
    auto* money = world().findFirst<uangSystem>();
    // The money must exceed kHarga: a balance equal to it is refused. modeNgemis stays raised, so
    // the player can come back with more.
    if (!money || !(money->uang > kHarga)) {
        playSfx(world(), &SfxManager::sfxFart);
        return;
    }
    money->uang -= kHarga;
    writeDealDone(world());
    playSfx(world(), &SfxManager::sfxUang);
    sudahNgasihDuit();
    // Closes the payment, so a further entry takes nothing.
    modeNgemis = false;
}

void TBK2_Markas::sudahNgasihDuit() { startSequence(playTalk(*this, afterPaymentTalk())); }

} // namespace game
