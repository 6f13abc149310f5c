/*
 * Looks up the guard each frame to set the label and the button, and again on a click to take the
 * fee and hire. Nothing is remembered here: whether the guard is hired is asked of the guard
 * itself.
 */
#include "game/shell/sewaPenjaga.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/uangSystem.hpp"
#include "game/hazards/penjagaToko.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<sewaPenjaga>("sewaPenjaga", {LAPAK_OP(sewaPenjaga, klikSewa)});

void sewaPenjaga::onFrame() {
    auto* guard = world().findFirst<penjagaToko>();
    const bool hired = guard && guard->hired();
    if (statusTXT)
        statusTXT->text = !guard ? "<b>Belum tersedia:</b> belum ada satpam yang bisa disewa."
                          : hired ? "<b>Satpam sudah bekerja</b> menjaga toko."
                                  : "Sewa satpam untuk menjaga toko: $" + std::to_string(static_cast<int>(harga));
    if (tombolSewa) tombolSewa->interactable = guard && !hired;
}

void sewaPenjaga::klikSewa() {
    auto* guard = world().findFirst<penjagaToko>();
    auto* money = world().findFirst<uangSystem>();
    // Tested again here, so a click never relies on the button state set by the last frame.
    if (!guard || guard->hired()) return;
    // With a fee of 1000, exactly 1000 is enough and leaves 0; 999 is refused with nothing taken.
    if (!money || money->uang < harga) {
        playSfx(world(), &SfxManager::sfxFart);
        return;
    }
    money->uang -= harga;
    guard->hire();
    playSfx(world(), &SfxManager::sfxUang);
}

} // namespace game
