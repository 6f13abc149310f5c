/*
 * Runs the magician's errand: the opening talk reveals the hairs, the trigger counts those brought
 * back, and the tenth starts the reward talk. That talk pays, stores misiSulap and finally
 * destroys the character. On a later start the stored flag hides the hairs and switches the
 * magician off.
 */
#include "game/story/badutAjaib.hpp"

#include <string>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<badutAjaib>(
    "badutAjaib", {LAPAK_OP(badutAjaib, chatDimulai), LAPAK_OP(badutAjaib, selesaiRambut)});

namespace {
const TalkStep<badutAjaib> kTalk[] = {
    {"Hai Apakah kamu ingi melihat sulap?", 4},
    {"Oke aku akan menunjukkan sulap yang aku miliki!", 4},
    {"Sulap yang aku miliki adalah bisa menghilang", 4},
    {"Sebelum menghilang aku minta bantuan untuk mencarikan rambut merah sebanyak 10x!", 6},
    {"barang itu akan kugunakan untuk sulap menghilang!", 5},
    {"Carikan barang itu sekarang!", 3},
    {nullptr, 2, [](badutAjaib& c) {
         story::storyTurn(c.world());
         // The hairs appear here, before the closing line that shows the count at 0/10.
         story::show(c.rambutOBJ);
     }},
    {"Berikan rambut merah 0/10", 0},
};

const TalkStep<badutAjaib> kRewardTalk[] = {
    {"Oke terimakasih banyak sudah mau membantu mencarikan rambut merah ini!", 6},
    {"Sebagai tanda terimakasih aku akan meberikan imbalan sebanyak $4000", 4, [](badutAjaib& c) {
         addMoney(c.world(), badutAjaib::kImbalan);
         // Stored in the same step as the payment, not at the end of the trick. Leaving the game
         // during the count to three therefore does not bring the magician back for a second
         // reward.
         story::writeFlag(c.world().prefs(), keys::misiSulap, 1);
         playSfx(c.world(), &SfxManager::sfxUang);
     }},
    {"Aku akan menunjukkan sulap nya sekarang!", 5},
    {"1", 1},
    {"2", 1},
    {"3", 1},
    {nullptr, 2, [](badutAjaib& c) { story::storyTurn(c.world()); }},
    {nullptr, 0, [](badutAjaib& c) { c.world().destroy(c.object()); }},
};
} // namespace

std::span<const TalkStep<badutAjaib>> badutAjaib::talk() { return kTalk; }
std::span<const TalkStep<badutAjaib>> badutAjaib::rewardTalk() { return kRewardTalk; }

void badutAjaib::onFirstFrame() {
    if (!story::flagSet(prefs(), keys::misiSulap)) return;
    story::hide(rambutOBJ);
    object()->setActive(false);
}

void badutAjaib::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::Player) {
        StoryCharacter::onTriggerEnter(other);
        return;
    }
    // Anything that is not a hair, or was handed over before, is dropped here without changing the
    // count.
    if (other.tag != tags::rambut || story::handedOverBefore(other)) return;
    // Ten counted: the reward has begun and runs once; a hair more is left alone.
    if (totalRambut >= kTarget) return;
    // Counted before the label and the target test: the tenth hair turns 9 into 10, shows 10/10
    // and then matches kTarget.
    totalRambut += 1;
    world().destroy(&other);
    say(("Berikan rambut merah " + eng::plainDecimal(totalRambut) + "/10").c_str());
    if (totalRambut == kTarget) selesaiRambut();
    // Runs after each accepted hair, the tenth included; the count does not depend on a
    // PlayerRayCast being found.
    if (auto* hand = world().findFirst<PlayerRayCast>()) hand->TaruhBarang();
}

void badutAjaib::selesaiRambut() { startSequence(playTalk(*this, rewardTalk())); }

} // namespace game
