/*
 * A press flashes the screen and schedules one of two moves by name. Both moves end in pindah,
 * which also lets the door accept presses again.
 */
#include "game/events/tpKeDevRoom.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<tpKeDevRoom>(
    "tpKeDevRoom", {LAPAK_OP(tpKeDevRoom, klikInteraksiDev), LAPAK_OP(tpKeDevRoom, masuk), LAPAK_OP(tpKeDevRoom, keluar)});

void tpKeDevRoom::klikInteraksiDev() {
    if (pindahTertunda) return;
    if (auto* blink = world().findFirst<blinkSystem>()) blink->AddBlink("");
    // The strings must match the operation names registered above. The inside door leads out to
    // kLuar, the other one in to kDalam.
    invoke(pintuDalam ? "keluar" : "masuk", kMoveDelay);
    pindahTertunda = true;
}

void tpKeDevRoom::masuk() { pindah(kDalam); }

void tpKeDevRoom::keluar() { pindah(kLuar); }

void tpKeDevRoom::pindah(const eng::Vec3& to) {
    pindahTertunda = false;
    if (PlayerNya) PlayerNya->setPosition(to);
    // The door just left is far away now: the hand must not press it again.
    for (PlayerRayCast* hand : world().findAll<PlayerRayCast>(true)) hand->interaksiDidepanKita = nullptr;
}

} // namespace game
