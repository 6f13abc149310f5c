#pragma once
// Clouds shine with the sun: their material's glow and colour follow the
// sun's share of its full light, so they are white by day and, by night, a
// dim moonlit blue a little lighter than the night sky behind them.
#include <memory>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"

namespace game {

class CloudGlow : public eng::BehaviourOf<CloudGlow> {
public:
    std::shared_ptr<eng::Material> material;   ///< the clouds' one material
    eng::Ref<eng::DirectionalLight> sun;
    float fullSun = 1.1f;    ///< the sun's intensity at noon
    float dayGlow = 0.65f, nightGlow = 1.0f;
    eng::Color dayColor{0.97f, 0.98f, 1.0f, 1}, nightColor{0.13f, 0.15f, 0.24f, 1};

    void onFrame() override;
    /// Sets the look for a share of the sun's full light (0 night, 1 noon).
    void shine(float share);
};

} // namespace game
