/*
 * The stored finish number is read at creation and laid at the first frame. After that the buttons
 * lay finishes: four go through a payment, the fifth skips it, and each finish laid by a button is
 * stored for the next start.
 */
#include "game/decor/PaintShop.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PaintShop>(
    "PaintShop", {LAPAK_OP(PaintShop, klikPagePaint), LAPAK_OP(PaintShop, T1), LAPAK_OP(PaintShop, T2),
                  LAPAK_OP(PaintShop, T3), LAPAK_OP(PaintShop, T4), LAPAK_OP(PaintShop, T5)});

void PaintShop::onCreate() { saveLoadPaint = prefs().getFloat(keys::lantai); }

void PaintShop::onFirstFrame() {
    // Small whole numbers are exact as floats, so equality is enough here; a stored 2.5 matches
    // nothing.
    for (int finish = 1; finish <= kFinishes; ++finish)
        if (saveLoadPaint == static_cast<float>(finish)) lay(finish);
}

void PaintShop::klikPagePaint() {
    if (PagePaintShop) PagePaintShop->setActive(true);
}

void PaintShop::T1() { buy(1); }
void PaintShop::T2() { buy(2); }
void PaintShop::T3() { buy(3); }
void PaintShop::T4() { buy(4); }

// Does not go through buy, because the price array has only four entries and finish 5 would index
// past its end.
void PaintShop::T5() {
    lay(5);
    playSfx(world(), &SfxManager::sfxWhoost);
    prefs().setFloat(keys::lantai, 5);
    closePage();
}

// Takes 1 to 4 only. A failed payment changes neither the floor nor the stored number, and the
// page closes either way.
void PaintShop::buy(int finish) {
    // The same finish again is charged again: the floor is repainted.
    if (tryPay(world(), hargaTextureLantai[static_cast<size_t>(finish - 1)])) {
        lay(finish);
        playSfx(world(), &SfxManager::sfxUang);
        prefs().setFloat(keys::lantai, static_cast<float>(finish));
    } else {
        playSfx(world(), &SfxManager::sfxFart);
    }
    closePage();
}

void PaintShop::lay(int finish) {
    const auto& material = TextureLantai[static_cast<size_t>(finish - 1)];
    // An empty material slot leaves the floor's current material in place.
    for (auto& floor : lantaiLapakria)
        if (floor && material) floor->material = material;
}

void PaintShop::closePage() {
    if (PagePaintShop) PagePaintShop->setActive(false);
}

} // namespace game
