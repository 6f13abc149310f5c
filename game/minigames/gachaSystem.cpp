/*
 * Sells a random art piece and closes two pages. klikGacha takes the payment and starts the
 * kirimArt sequence, which draws an id and copies the template after the next frame begins.
 */
#include "game/minigames/gachaSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Laptop1.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<gachaSystem>(
    "gachaSystem", {LAPAK_OP(gachaSystem, klikGacha), LAPAK_OP(gachaSystem, close), LAPAK_OP(gachaSystem, closeJudi)});

void gachaSystem::klikGacha() {
    // The order matters: with an empty list tryPay is not called, so no money is taken.
    if (str.empty() || !tryPay(world(), kHarga)) {
        playSfx(world(), &SfxManager::sfxFart);
        return;
    }
    startSequence(kirimArt());
    playSfx(world(), &SfxManager::sfxUang);
}

eng::Sequence gachaSystem::kirimArt() {
    co_await eng::nextFrame();
    // Tested again because the list or template may have changed during the wait.
    if (!art || str.empty()) co_return;
    // The bounds are the first and last index, 0 to 4 for five ids.
    const int drawn = random().range(0, static_cast<int>(str.size()) - 1);
    // The id goes into the template itself: the copy inherits it.
    if (auto* piece = art->get<Laptop1>()) piece->name = str[static_cast<size_t>(drawn)];
    world().instantiate(*art, kDeliveryPoint, eng::Quat(1, 0, 0, 0));
}

void gachaSystem::close() {
    if (page) page->setActive(false);
    playSfx(world(), &SfxManager::sfxFart);
}

void gachaSystem::closeJudi() {
    if (pageJudi) pageJudi->setActive(false);
    playSfx(world(), &SfxManager::sfxFart);
}

} // namespace game
