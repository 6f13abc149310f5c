/*
 * Goods that enter the trigger are counted and destroyed. When the count reaches kBurstCount, a
 * sequence clears it, waits, and draws a number that giveGift uses as an index into the gift
 * table. Since the draw picks a row and not a kind, the rows of the table also set the odds.
 * Pieces are made by writing an id on a template and copying it, while money goes straight onto
 * the balance.
 */
#include "game/events/pohonOwol.hpp"

#include <string>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<pohonOwol>("pohonOwol");

namespace {
using K = PohonGift::Kind;
constexpr PohonGift art{K::ArtPiece, "", &SfxManager::sfxPopUp};
constexpr PohonGift money{K::Money, "", &SfxManager::sfxUang};
// Fills in the kind, so that a table row needs only its id and cue.
constexpr PohonGift decor(const char* id, SfxManager::Cue cue) { return {K::Decoration, id, cue}; }
constexpr SfxManager::Cue popUp = &SfxManager::sfxPopUp, shocked = &SfxManager::sfxShockedKaget;
} // namespace

// A gift's share of the twenty rows is its chance: decoration "0" has six rows, "2" four, "1"
// three, "3" and the art piece two each, and "4", "5" and money one each. Adding, removing or
// changing a row shifts these odds.
const std::array<PohonGift, 20> pohonOwol::kGifts{{
    art,                                    // 0
    art,                                    // 1
    decor("0", shocked),                    // 2
    decor("1", popUp),                      // 3
    money,                                  // 4
    decor("2", popUp),                      // 5
    decor("0", shocked),                    // 6
    decor("1", popUp),                      // 7
    decor("0", shocked),                    // 8
    decor("3", popUp),                      // 9
    decor("4", &SfxManager::sfxWhoost),     // 10
    decor("2", popUp),                      // 11
    decor("0", shocked),                    // 12
    decor("3", popUp),                      // 13
    decor("0", popUp),                      // 14
    decor("2", popUp),                      // 15
    decor("2", popUp),                      // 16
    decor("1", popUp),                      // 17
    decor("5", popUp),                      // 18
    decor("0", shocked),                    // 19
}};

void pohonOwol::onTriggerEnter(eng::SceneObject& other) {
    // Only goods count: a product in the hand is tagged "produkOut" and stays.
    if (other.tag != tags::produk && other.tag != tags::out) return;
    if (other.pendingDestroy()) return;   // already taken in this frame
    total += 1;
    // A product still tagged "produk" is paid as sold by its own destruction.
    world().destroy(&other);
    // After two products total is 2 and nothing happens; the third makes it 3 and starts the
    // burst. The count is cleared by mulai, not here.
    if (total >= kBurstCount) {
        if (duar) duar->play();
        playSfx(world(), &SfxManager::sfxGrab);
        startSequence(mulai());
    }
}

eng::Sequence pohonOwol::mulai() {
    // Reset at the start of the wait: goods thrown in meanwhile count towards the next burst.
    total = 0;
    playSfx(world(), &SfxManager::sfxGrab);
    co_await eng::waitSeconds(kGiftDelay);
    // The upper bound is included in the draw, hence the size minus one: 0 to 19 for twenty rows.
    giveGift(random().range(0, static_cast<int>(kGifts.size()) - 1));
}

void pohonOwol::giveGift(int drawn) {
    // A number outside the table, such as -1 or 20, ends here with no gift, cue or notification.
    if (drawn < 0 || drawn >= static_cast<int>(kGifts.size())) return;
    const PohonGift& gift = kGifts[static_cast<size_t>(drawn)];
    const eng::Quat unturned(1, 0, 0, 0);
    switch (gift.kind) {
    case PohonGift::Kind::Money:
        if (auto* bank = world().findFirst<uangSystem>()) bank->uang += kMoneyGift;
        playSfx(world(), gift.cue);
        break;
    // An art piece takes a second draw for its id, 0 to 39, after the one that chose the row, and
    // only if the template carries a Laptop1.
    case PohonGift::Kind::ArtPiece:
        if (!dekor) break;
        // The id is written on the template, so the copy carries it.
        if (auto* piece = dekor->get<Laptop1>()) piece->name = std::to_string(random().range(0, kArtIds - 1));
        playSfx(world(), gift.cue);
        world().instantiate(*dekor, kSpawnPoint, unturned);
        break;
    case PohonGift::Kind::Decoration:
        if (!obj3D) break;
        // One template serves every decoration id, so the row's id must be on it before the copy
        // is made.
        if (auto* piece = obj3D->get<Foto>()) piece->name = gift.dekorId;
        world().instantiate(*obj3D, kSpawnPoint, unturned);
        playSfx(world(), gift.cue);
        break;
    }
    if (auto* n = notifier(world())) n->notifSpawnPohonOwol();
}

} // namespace game
