#pragma once
// Clouds shine with the sun: their material's glow follows the sun's share of
// its full light, so they are white by day and dim grey by night.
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
    float dayGlow = 0.65f, nightGlow = 0.06f;

    void onFrame() override;
};

} // namespace game
