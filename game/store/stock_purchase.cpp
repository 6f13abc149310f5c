/*
 * Joins the payment to its sound cue and gives stands a timed cool-down; tryPay decides, and the
 * cue follows its answer.
 */
#include "game/store/stock_purchase.hpp"

#include "engine/behaviour.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/uangSystem.hpp"

namespace game {

bool payOrRefuse(eng::Scene& scene, float price) {
    const bool paid = tryPay(scene, price);
    playSfx(scene, paid ? &SfxManager::sfxUang : &SfxManager::sfxFart);
    return paid;
}

// cd should be the stand's own flag, because the delayed call reaches only that stand's "ready".
void startStandCooldown(eng::Behaviour& stand, bool& cd) {
    cd = true;
    stand.invoke("ready", kStandCooldownSeconds);
}

} // namespace game
