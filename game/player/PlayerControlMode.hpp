#pragma once
// Where the touch controller's camera sits: in the head, or behind the body on a pole.
namespace game {

enum class PlayerControlMode { FirstPerson = 0, ThirdPerson = 1 };

} // namespace game
