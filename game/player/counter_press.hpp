#pragma once
// Pressing the counter in front of the player: every counter behaviour that
// the target carries receives its buy operation, in a fixed order. Counters
// are named, not included, so the hand builds without them; a new counter is
// one more row in the table in counter_press.cpp.
#include <span>

namespace eng { class SceneObject; }

namespace game::hand {

/// One counter kind: the registered behaviour name and the operation a press calls.
struct CounterOperation {
    const char* behaviour;
    const char* operation;
};
using CounterTable = std::span<const CounterOperation>;

/// The game's counters, in the order a press reaches them.
CounterTable gameCounters();

/// For each counter kind in table order: if `target` itself carries a
/// behaviour of that kind, its operation runs once. Kinds not registered in
/// this build are skipped.
void pressCounter(eng::SceneObject& target, CounterTable table = gameCounters());

} // namespace game::hand
