/*
 * Starts three looping sounds at volume zero, then works out target levels afresh each frame from
 * the clock's phase, the player object and the shop-floor flag, and moves each volume a bounded
 * step towards its target. The volumes themselves are the only progress kept, so a change of place
 * in mid-swing turns back from the level reached.
 */
#include "game/shell/SuasanaSuara.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/cekLapakria.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SuasanaSuara>("SuasanaSuara");

namespace {
/// Moves `from` towards `to` by at most `step`.
float approach(float from, float to, float step) {
    // The limit at `to` keeps a long frame from overshooting, so the volume settles exactly.
    return from < to ? std::min(to, from + step) : std::max(to, from - step);
}
} // namespace

const SuasanaSuara::PhaseLevel& SuasanaSuara::ambienceOf(std::string_view phase) {
    for (const PhaseLevel& row : kAmbienceByPhase)
        if (row.phase == phase) return row;
    return kAmbienceByPhase.front();
}

SuasanaSuara::Levels SuasanaSuara::target() const {
    const PhaseLevel& town = ambienceOf(jam ? jam->dayState : "");
    const auto with = [&](float music, float share) { return Levels{music, town.day * share, town.night * share}; };
    // Tested before the shop flag, so the menu levels win whatever `diLapakria` holds.
    if (!player || !player->activeInHierarchy()) return with(1, kAmbienceAtMenu);
    // At "Sore" this gives day 0.6 * 0.3 = 0.18 and night 0.15 * 0.3 = 0.045.
    if (kaki && kaki->diLapakria) return with(1, kAmbienceInside);
    return with(0, 1);
}

void SuasanaSuara::onFirstFrame() {
    // The loops start silent and swell to their levels.
    for (eng::AudioSource* loop : {musik.get(), suasana.get(), malam.get()}) {
        if (!loop) continue;
        loop->loop = true;
        loop->volume = 0;
        loop->play();
    }
}

void SuasanaSuara::onFrame() {
    const Levels to = target();
    // Real time: the sound eases on while the settings hold the game still.
    const float step = time().unscaledDeltaTime() / kSwingSeconds;
    // A frame of 0.03 s gives a step of 0.02, so 0 to 1 takes 50 such frames.
    if (musik) musik->volume = approach(musik->volume, to.music, step);
    if (suasana) suasana->volume = approach(suasana->volume, to.day, step);
    if (malam) malam->volume = approach(malam->volume, to.night, step);
}

} // namespace game
