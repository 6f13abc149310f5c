#pragma once
// Where a prize wheel stands: its turn about its own z axis, relative to its
// stand, rounded to whole degrees.
namespace eng { class SceneObject; }

namespace game {

/// The wheel's angle in whole degrees, 0 to 359: a turn just short of a full
/// circle rounds up to 360 and is read as 0, the same place on the wheel.
int wheelAngle(const eng::SceneObject& wheel);

} // namespace game
