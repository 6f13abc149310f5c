#pragma once
// The free wheel: equal sections with a prize each. Holding the primary mouse
// button while standing at the wheel and looking at it spins it, for nothing;
// it pays the prize of the section where it stops. The same button is the
// hand's, so a click anywhere else never spins it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"

namespace game {

class SpiningManager : public eng::BehaviourOf<SpiningManager> {
public:
    int32_t randVal = 0;             ///< steps of the current spin
    float timeInterval = 0;          ///< current wait between steps, seconds
    bool isCoroutine = false;        ///< a new spin may start
    int32_t finalAngle = 0;          ///< where the last spin stopped, whole degrees
    eng::Ref<eng::TextLabel> winText;
    int32_t section = 0;             ///< number of equal sections
    float totalAngle = 0;            ///< degrees of one section (whole-number division)
    std::vector<float> PrizeName;    ///< each section's prize, index 0 at angle 0
    bool diZona = false;             ///< the player stands at the wheel (its zone says so)
    float jangkauan = 5;             ///< how far off the player may look at the wheel

    /// Slowing steps: past this share of the steps, waits of this many frame lengths.
    struct Slowdown {
        float share;
        float frames;
    };
    static constexpr std::array<Slowdown, 5> kSlowdown{{{0.2f, 0.5f}, {0.5f, 1}, {0.7f, 1.5f}, {0.8f, 2}, {0.9f, 2.5f}}};

    void onFirstFrame() override;
    void onFrame() override;

    eng::Sequence Spin();
    /// The end of a spin: onto a section's edge, then the prize of that section.
    void stopAndPay();

private:
    /// The main camera looks straight at the wheel, within reach.
    bool aimedAt();
};

} // namespace game
