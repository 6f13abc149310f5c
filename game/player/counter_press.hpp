#pragma once
// Pressing the counter in front of the player: every counter behaviour that
// the target carries receives its buy operation, in a fixed order. Counters
// are named, not included, so the hand builds without them; a new counter is
// one more row in the table in counter_press.cpp.
namespace eng { class SceneObject; }

namespace game::hand {

/// For each counter kind in table order: if `target` itself carries a
/// behaviour of that kind, its operation runs once.
void pressCounter(eng::SceneObject& target);

} // namespace game::hand
