#pragma once
// A prize crate: when the player touches it, it sparkles and a second later
// bursts into four random prizes stacked above it, then vanishes.
#include <array>

#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class PrizeDrop : public eng::BehaviourOf<PrizeDrop> {
public:
    std::array<eng::Ref<eng::SceneObject>, 10> prizeNya;   ///< the prize templates by index
    eng::Ref<eng::ParticleSystem> partikel;                ///< taken at the first frame
    bool ready = false;                                    ///< touched already

    static constexpr float kBurstDelay = 1.0f;

    /// What a template of the first six carries and the id range drawn into it.
    struct IdRange {
        enum class Field { FotoName, BoxProductType } field;
        int least, most;
    };
    static const std::array<IdRange, 6> kIdRanges;

    /// One prize of the burst: the index range it is drawn from and the
    /// crate's step before it is made.
    struct PrizeStep {
        int least, most;
        eng::Vec3 step;
    };
    static const std::array<PrizeStep, 4> kPrizeSteps;

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

    void meledak();
    void hadiahAcak();
};

} // namespace game
