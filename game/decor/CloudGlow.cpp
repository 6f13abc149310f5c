#include "game/decor/CloudGlow.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<CloudGlow>("CloudGlow");

void CloudGlow::onFrame() {
    if (!material || !sun) return;
    const float share = std::clamp(sun->intensity / std::max(fullSun, 1e-3f), 0.0f, 1.0f);
    material->emission = nightGlow + (dayGlow - nightGlow) * share;
}

} // namespace game
