/*
 * Registers `pick_up` with four operations callable by name, steps the orientation cycle, and
 * supplies the hooks through which `PlayerZones` switches the hint panel and crosshair.
 */
#include "game/player/pick_up.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<pick_up>(
    "pick_up", {LAPAK_OP(pick_up, closePC), LAPAK_OP(pick_up, tpMisi2), LAPAK_OP(pick_up, tpMisi2End),
                LAPAK_OP(pick_up, rotasiReset)});

namespace {
// Each press sets the next row and moves on; the fifth comes back to the first.
constexpr eng::Vec3 kCycle[] = {{-90, 0, 90}, {-180, 0, 90}, {180, 0, 0}, {90, 0, 0}, {0, 0, 0}};
constexpr int kCycleSteps = 5;
} // namespace

void pick_up::rotasiReset() {
    playSfx(world(), &SfxManager::sfxGrab);
    const int step = static_cast<int>(totalreset);
    // The step is kept as a float, so 2.5 or 5 matches no row: the cue has played, but nothing
    // turns and the step stays.
    if (step < 0 || step >= kCycleSteps || static_cast<float>(step) != totalreset) return;
    if (tf) tf->setEulerAngles(kCycle[step]);
    // Advances even without `tf`; after step 4, (4 + 1) % 5 gives 0.
    totalreset = static_cast<float>((step + 1) % kCycleSteps);
}

void pick_up::setHintPanel(bool shown) {
    if (auto* hand = world().findFirst<PlayerRayCast>())
        if (hand->shorke1) hand->shorke1->setActive(shown);
}

void pick_up::setAim(bool shown) {
    if (aim) aim->setActive(shown);
}

} // namespace game
