/*
 * Runs a timed fade with the animator's enabled flag as its switch: the operation turns the
 * animator on and zeroes the clock, onFrame turns elapsed time into the image's alpha, and the
 * sequence turns the animator off again.
 */
#include "game/shell/Blank.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Blank>("Blank", {LAPAK_OP(Blank, blankScreen3Second)});

void Blank::onFrame() {
    auto* animator = object()->get<eng::Animator>();
    const bool playing = animator && animator->enabled;
    if (playing) elapsed_ += time().deltaTime();
    if (layar) layar->color.a = playing ? darkness(elapsed_) : 0;
}

void Blank::blankScreen3Second() {
    enabled = true;
    auto* animator = object()->get<eng::Animator>();
    if (!animator) return;
    animator->enabled = true;
    animator->play(kDarkState);
    elapsed_ = 0;
    startSequence(run());
}

// Takes the smaller of time run and time left, so both ramps mirror each other: 0.5 and 2.5 both
// give 0.5, and 1.5 is cut to 1.
float Blank::darkness(float t) {
    const float third = kSeconds / 3;
    return std::clamp(std::min(t, kSeconds - t) / third, 0.0f, 1.0f);
}

eng::Sequence Blank::run() {
    co_await eng::waitSeconds(kSeconds);
    if (auto* animator = object()->get<eng::Animator>()) animator->enabled = false;
}

} // namespace game
