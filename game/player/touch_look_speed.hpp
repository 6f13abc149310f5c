#pragma once
// The settings' look speed (slider and presets) on the phone's touch rigs.
// The settings speak the desktop's scale, where 2 is every controller's own
// look speed; the touch rigs are tuned for that speed and scale with it.
namespace eng { class Scene; }

namespace game {

/// The look speed the controllers start with, on the settings' scale.
inline constexpr float kDefaultLookSpeed = 2;
/// The touch controller's look gain (degrees per pixel-second of drag) at the default look speed.
inline constexpr float kTouchSensitivityAtDefault = 6;

/// The touch controller's `cameraSensitivity` for a look speed of the settings.
float touchSensitivityFor(float lookSpeed);
/// The rigid-body mover's look gain for a look speed of the settings.
float moverLookGainFor(float lookSpeed);
/// Gives the touch rigs present (hidden ones too) the look speed; true when there was one.
bool setTouchLookSpeed(eng::Scene& scene, float lookSpeed);

} // namespace game
