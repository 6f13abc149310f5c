#pragma once
// Where the portals and the hell ground send what they catch.
#include "game/town/town_layout.hpp"

namespace game {

inline const eng::Vec3& hellPoint() { return layout::kHellPoint; }

} // namespace game
