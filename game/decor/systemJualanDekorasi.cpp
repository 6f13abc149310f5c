/*
 * Six button handlers each pass a fixed table index to one shared purchase routine, which checks
 * the money, writes the id on the template, makes the copy and takes the price.
 */
#include "game/decor/systemJualanDekorasi.hpp"

#include <string>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<systemJualanDekorasi>(
    "systemJualanDekorasi",
    {LAPAK_OP(systemJualanDekorasi, BeliBungaSuket), LAPAK_OP(systemJualanDekorasi, BeliBungaJari),
     LAPAK_OP(systemJualanDekorasi, BeliBungaPipi), LAPAK_OP(systemJualanDekorasi, BeliBungaJariEmas),
     LAPAK_OP(systemJualanDekorasi, BeliSingaBatu), LAPAK_OP(systemJualanDekorasi, BeliSingaEmas)});

// Indexes count from 0 but ids from 1: BeliSingaBatu passes 4, pays hargaDekor[4] and delivers id
// "5".
void systemJualanDekorasi::BeliBungaSuket() { buy(0); }
void systemJualanDekorasi::BeliBungaJari() { buy(1); }
void systemJualanDekorasi::BeliBungaPipi() { buy(2); }
void systemJualanDekorasi::BeliBungaJariEmas() { buy(3); }
void systemJualanDekorasi::BeliSingaBatu() { buy(4); }
void systemJualanDekorasi::BeliSingaEmas() { buy(5); }

void systemJualanDekorasi::buy(int index) {
    const float price = hargaDekor[static_cast<size_t>(index)];
    auto* money = world().findFirst<uangSystem>();
    // Money equal to the price is enough. A refused press returns before the template or the
    // balance is touched.
    if (!money || money->uang < price) {
        playSfx(world(), &SfxManager::sfxFart);
        return;
    }
    if (dekor) {
        // Written before the copy is made, so that the copy starts with this id.
        if (auto* piece = dekor->get<Foto>()) piece->name = std::to_string(index + 1);
        world().instantiate(*dekor, kDelivery, eng::Quat(1, 0, 0, 0));
    }
    money->uang -= price;
    playSfx(world(), &SfxManager::sfxUang);
}

} // namespace game
