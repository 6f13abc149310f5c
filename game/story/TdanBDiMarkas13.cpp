/*
 * Runs the second talk at the base and the collection of flowers that follows from it. The opening
 * talk pays the player; flowers then arrive through the trigger, are counted in bunga, and the
 * count that reaches kBungaDiminta starts the thank-you talk. That second talk moves the flags on
 * and swaps this pair for the alley meeting.
 */
#include "game/story/TdanBDiMarkas13.hpp"

#include "engine/operations.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TdanBDiMarkas13>(
    "TdanBDiMarkas13", {LAPAK_OP(TdanBDiMarkas13, chatDimulai), LAPAK_OP(TdanBDiMarkas13, sudahNgasihBunga)});

namespace {
using Pair = TdanBDiMarkas13;

const TalkStep<Pair> kTalk[] = {
    {"Apa yang membawamu kesini?", 5},
    {"(Kamu sedang menceritakan...)", 5},
    {"Kemal Slebew menyuruhmu datang kesini? Menarik sekali, kalau begitu aku akan mengunjungi dia besok", 8},
    {"Akan tetapi.. Seperti nya aku harus membawakan sesuatu yang bagus untuk nya. Bisakah engkau memberikan ku 2 "
     "bunga jari emas dan uang $10000?", 10},
    {"Berikan Tarno Smoke 2 Bunga Jari Emas dengan bekal Uang $10000", 0, [](Pair& c) {
         // The amount also stands as plain text in the spoken lines, so kBekal and those texts
         // have to be changed together.
         addMoney(c.world(), Pair::kBekal);
         playSfx(c.world(), &SfxManager::sfxUang);
         story::storyTurn(c.world());
         if (auto* r = c.world().findFirst<CHAPTER1>()) story::hide(r->TdanBdiLapak13);
     }},
};

const TalkStep<Pair> kThankYou[] = {
    {"Terima kasih.. temui aku di sebuah lorong dekat Lapakria mu", 7, [](Pair& c) {
         // The flags change while the thanks are still being spoken, one step before the figures
         // do.
         story::writeFlag(c.world().prefs(), keys::TB13, 0);
         story::writeFlag(c.world().prefs(), keys::TBK1, 1);
     }},
    {nullptr, 0, [](Pair& c) {
         story::storyTurn(c.world());
         if (auto* r = c.world().findFirst<CHAPTER1>()) {
             story::show(r->TBK1diLorong);
             story::hide(r->TdanBdiMarkas13);
         }
     }},
};
} // namespace

std::span<const TalkStep<Pair>> TdanBDiMarkas13::talk() { return kTalk; }
std::span<const TalkStep<Pair>> TdanBDiMarkas13::thankYouSteps() { return kThankYou; }

void TdanBDiMarkas13::onTriggerEnter(eng::SceneObject& other) {
    // The player is passed to the base class, which handles the start of the opening talk;
    // decorations are dealt with here.
    if (other.tag == tags::Player) StoryCharacter::onTriggerEnter(other);
    else if (other.tag == tags::dekor && !story::handedOverBefore(other)) takeFlower(other);
}

// Flowers are taken whenever the pair stands here, asked for or not; any
// other decoration (a piece without a decoration id too) is refused.
void TdanBDiMarkas13::takeFlower(eng::SceneObject& piece) {
    const Foto* decoration = piece.get<Foto>();
    if (!decoration || decoration->name != kBungaJariEmas) {
        playSfx(world(), &SfxManager::sfxFart);
        // Leaves before the count and the destroy below, so a refused piece stays in the world.
        return;
    }
    bunga += 1;
    // Tested for equality, after adding: the first flower gives 1 and nothing starts, the second
    // gives 2 and starts the thanks. A third gives 3, which no longer matches, so the talk is not
    // started again.
    if (bunga == kBungaDiminta) {
        sudahNgasihBunga();
        playSfx(world(), &SfxManager::sfxPopUp);
    }
    world().destroy(&piece);
}

void TdanBDiMarkas13::sudahNgasihBunga() { startSequence(playTalk(*this, thankYouSteps())); }

} // namespace game
