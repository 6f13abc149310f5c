#pragma once
// The paid prize wheel. A spin takes the stake, turns the wheel in steps that
// slow towards the end, draws the prize at random when it stops (where the
// wheel stands does not matter) and pays it one second later. The fields are
// the wheel's, not a spin's: spins that overlap share them.
#include <array>
#include <cstdint>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"
#include "game/core/SfxManager.hpp"

namespace eng { class Random; }

namespace game {

class SpinJudi : public eng::BehaviourOf<SpinJudi> {
public:
    int32_t randomvalue = 0;        ///< steps of the current spin
    float timeInterval = 0;         ///< current wait between steps, seconds
    float totalDapet = 0;           ///< the last stopped spin's prize, waiting to be paid
    float hargaPerSpin = 0;         ///< the stake of one spin
    eng::Ref<eng::TextLabel> winText;

    static constexpr float kStepDegrees = 22.5f;
    static constexpr int kStopMultiple = 45;   ///< the wheel rests on whole eighths
    static constexpr float kPayoutDelay = 1;
    static constexpr int kLastRow = 15;        ///< the row whose amount is drawn

    /// One row of the prize table: its text (none for the drawn row), its amount
    /// and whether its first cue is the money's (else the shocked one).
    struct Row {
        const char* text;
        float amount;
        bool moneyCue;
    };
    static const std::array<Row, 16> kPrizes;

    /// What a drawn row pays: `drawn` is the last row's amount, unused by the others.
    struct Prize {
        std::string text;
        float amount = 0;
        SfxManager::Cue cue = nullptr;
    };
    static Prize prizeOf(int row, int drawn);
    /// The last row's amount: m from 0 to 1999, then from -400 to m - 1.
    static int drawLastRowAmount(eng::Random& random);

    /// A paid spin when the money is at least the stake; otherwise the fart cue.
    void klikPlayJKudi();
    eng::Sequence Spin();

private:
    /// Brings the wheel onto a whole eighth when it stopped between two.
    void settle();
};

} // namespace game
