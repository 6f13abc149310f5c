/*
 * Sells throwing balls and scores them, one class serving both roles. A purchase goes through
 * beliBola, which charges, copies the template four times and starts a cooldown that timed calls
 * carry through lagiCD to readyy. Scoring happens in a ball's onTriggerEnter, which looks up the
 * prize, pays it and schedules ilangin to destroy the ball.
 */
#include "game/minigames/bolaLempar.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/minigames/lemparNasibType.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<bolaLempar>(
    "bolaLempar", {LAPAK_OP(bolaLempar, beliBola), LAPAK_OP(bolaLempar, lagiCD), LAPAK_OP(bolaLempar, readyy),
                   LAPAK_OP(bolaLempar, ilangin)});

namespace {
eng::Vec3 ballPlace(float x) { return {x, layout::kBallStallFrom.y, layout::kBallStallFrom.z}; }
} // namespace

const std::array<eng::Vec3, 4> bolaLempar::kBallPlaces{
    ballPlace(-347.9978f), ballPlace(-349.9978f), ballPlace(-351.9978f), ballPlace(-353.9978f)};

void bolaLempar::beliBola() {
    if (cd) return;
    if (tryPay(world(), kHarga)) {
        if (bola)
            for (const eng::Vec3& at : kBallPlaces) world().instantiate(*bola, at, eng::Quat(1, 0, 0, 0));
        playSfx(world(), &SfxManager::sfxUang);
    } else {
        playSfx(world(), &SfxManager::sfxFart);
    }
    // The cooldown follows a refused payment as well; its two stages of 1 second block presses for
    // 2 seconds in all.
    cd = true;
    invoke("lagiCD", kCooldownStageSeconds);
}

void bolaLempar::lagiCD() {
    cd = true;
    invoke("readyy", kCooldownStageSeconds);
}

void bolaLempar::readyy() { cd = false; }

void bolaLempar::ilangin() { world().destroy(object()); }

bolaLempar::Prize bolaLempar::prizeFor(float type) const {
    const float prizes[] = {h1, h2, h3, h4, h5};
    // Type 2 gives h2 with the money cue, type 4 gives h4 without it; a fraction such as 2.5
    // equals no t and pays nothing.
    for (int t = 1; t <= 5; ++t)
        if (type == static_cast<float>(t)) return {true, prizes[t - 1], t <= 3};
    return {};
}

void bolaLempar::onTriggerEnter(eng::SceneObject& other) {
    if (ready || other.tag != tags::lemparNasib) return;
    // A target without its type pays nothing, like a type outside 1 to 5.
    const auto* target = other.get<lemparNasibType>();
    const Prize prize = prizeFor(target ? target->type : 0);
    if (prize.paid) {
        if (auto* n = notifier(world())) n->uangLempar(prize.amount);
        playSfx(world(), prize.moneyCue ? &SfxManager::sfxUang : &SfxManager::sfxFart);
        if (auto* bank = world().findFirst<uangSystem>()) bank->uang += prize.amount;
    }
    invoke("ilangin", kVanishSeconds);
    // Set for an unpaid type too, so targets met in the second before ilangin runs are ignored.
    ready = true;
}

} // namespace game
