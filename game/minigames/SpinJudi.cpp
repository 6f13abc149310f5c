/*
 * A press is admitted only if the money covers the stake; the spin then runs over many frames. It
 * takes the stake before the first step, draws a table row after the last one, and leaves the
 * amount in a field until the payout.
 */
#include "game/minigames/SpinJudi.hpp"

#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "game/core/uangSystem.hpp"
#include "game/minigames/wheel_angle.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<SpinJudi>("SpinJudi", {LAPAK_OP(SpinJudi, klikPlayJKudi)});

// A null text marks the row whose amount is drawn, and kLastRow must stay its index. Rows are
// equally likely, so "$0" comes 4 times in 16.
const std::array<SpinJudi::Row, 16> SpinJudi::kPrizes{{
    {"$1", 1, false},   {"$30", 30, false}, {"$0", 0, false},     {"$0", 0, false},
    {"$20", 20, false}, {"$110", 110, true}, {"$22", 22, false},  {"$0", 0, false},
    {"$50", 50, true},  {"$200", 200, true}, {"$30", 30, false},  {"$300", 300, false},
    {"$0", 0, false},   {"$66", 66, true},   {"$10", 10, false},  {nullptr, 0, true},
}};

SpinJudi::Prize SpinJudi::prizeOf(int row, int drawn) {
    if (row < 0 || row >= static_cast<int>(kPrizes.size())) return {};
    const Row& r = kPrizes[static_cast<size_t>(row)];
    Prize p;
    // A drawn -25 reads "$-25", and its payout lowers the money.
    p.text = r.text ? r.text : "$" + std::to_string(drawn);
    p.amount = r.text ? r.amount : static_cast<float>(drawn);
    p.cue = r.moneyCue ? &SfxManager::sfxUang : &SfxManager::sfxShockedKaget;
    return p;
}

int SpinJudi::drawLastRowAmount(eng::Random& random) {
    // Two draws favour low amounts: m = 0 leaves only -400 to -1, while m = 1999 allows up to
    // 1998.
    const int m = random.range(0, 1999);
    return random.range(-400, m - 1);
}

void SpinJudi::klikPlayJKudi() {
    auto* bank = world().findFirst<uangSystem>();
    if (bank && bank->uang >= hargaPerSpin) {
        startSequence(Spin());
        return;
    }
    playSfx(world(), &SfxManager::sfxFart);
}

eng::Sequence SpinJudi::Spin() {
    addMoney(world(), -hargaPerSpin);
    randomvalue = random().range(20, 29);
    timeInterval = 0.1f;
    // Both limits are read at every step: a spin that starts meanwhile changes them.
    for (int i = 0; i < randomvalue; ++i) {
        object()->rotate({0, 0, kStepDegrees});
        // With 20 steps, the wait grows to 0.2 seconds from i = 11 and to 0.4 from i = 18.
        if (i > eng::roundToInt(static_cast<float>(randomvalue) * 0.5f)) timeInterval = 0.2f;
        if (i > eng::roundToInt(static_cast<float>(randomvalue) * 0.85f)) timeInterval = 0.4f;
        co_await eng::waitSeconds(timeInterval);
    }
    settle();

    const int row = random().range(0, kLastRow);
    const Prize prize = prizeOf(row, row == kLastRow ? drawLastRowAmount(random()) : 0);
    if (winText) winText->text = prize.text;
    totalDapet = prize.amount;
    playSfx(world(), prize.cue);
    playSfx(world(), &SfxManager::sfxUang);
    co_await eng::waitSeconds(kPayoutDelay);
    // The shared field: whatever waits at this moment is paid.
    addMoney(world(), totalDapet);
    // Cleared so that an overlapping spin cannot pay this prize again.
    totalDapet = 0;
}

void SpinJudi::settle() {
    // From angle 0, 21 steps make 472.5 degrees; one more gives 495, which is 11 times 45.
    if (wheelAngle(*object()) % kStopMultiple != 0) object()->rotate({0, 0, kStepDegrees});
}

} // namespace game
