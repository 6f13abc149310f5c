#pragma once
// What every stock seller shares: the payment with its two cues, and the
// cool-down of the stands that the hand presses on every frame a key is held.
namespace eng {
class Behaviour;
class Scene;
}

namespace game {

/// Seconds a stand ignores presses after one, paid or refused.
inline constexpr float kStandCooldownSeconds = 1.0f;

/// Takes the price when the money is at least the price and plays the paid
/// cue; otherwise takes nothing and plays the refusal cue. True when paid.
bool payOrRefuse(eng::Scene& scene, float price);

/// Raises a stand's cool-down flag and lowers it again through the stand's
/// own "ready" operation after kStandCooldownSeconds.
void startStandCooldown(eng::Behaviour& stand, bool& cd);

} // namespace game
