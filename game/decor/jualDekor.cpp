#include "game/decor/jualDekor.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<jualDekor>(
    "jualDekor", {LAPAK_OP(jualDekor, beliDekor), LAPAK_OP(jualDekor, lagiCD), LAPAK_OP(jualDekor, ready)});

void jualDekor::beliDekor() {
    if (cd) return;
    auto* money = world().findFirst<uangSystem>();
    if (money && money->uang >= harga) {
        // The id goes into the template itself, so the copy carries it and the
        // template keeps the id of the last sale.
        if (dekor) {
            if (auto* piece = dekor->get<Foto>()) piece->name = typeDekor;
            if (toko == 0 || toko == 1)
                world().instantiate(*dekor, kDeliveryPoints[toko == 0 ? 0 : 1], eng::Quat(1, 0, 0, 0));
        }
        money->uang -= harga;
        playSfx(world(), &SfxManager::sfxUang);
    } else {
        playSfx(world(), &SfxManager::sfxShockedKaget);
    }
    cd = true;
    invoke("lagiCD", kCooldownStageSeconds);
}

void jualDekor::lagiCD() {
    cd = true;
    invoke("ready", kCooldownStageSeconds);
}

void jualDekor::ready() { cd = false; }

} // namespace game
