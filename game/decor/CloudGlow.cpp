/*
 * Each frame the sun's intensity becomes a share that blends one material between its night and
 * day looks.
 */
#include "game/decor/CloudGlow.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<CloudGlow>("CloudGlow");

void CloudGlow::onFrame() {
    if (!material || !sun) return;
    // The floor on fullSun prevents a division by zero; intensity 0.55 of 1.1 gives 0.5, so
    // emission is 0.825.
    shine(std::clamp(sun->intensity / std::max(fullSun, 1e-3f), 0.0f, 1.0f));
}

void CloudGlow::shine(float share) {
    if (!material) return;
    material->emission = nightGlow + (dayGlow - nightGlow) * share;
    auto mix = [share](float night, float day) { return night + (day - night) * share; };
    material->color = {mix(nightColor.r, dayColor.r), mix(nightColor.g, dayColor.g), mix(nightColor.b, dayColor.b), 1};
}

} // namespace game
