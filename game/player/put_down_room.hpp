#pragma once
// Whether a carried thing has room where the hand would let it go. A thing
// set down taller than the gap it stands in (an upright product between two
// shelf boards, a statue under a board) is pushed from above and below on
// every physics step and twitches for ever; one that only dips into the
// board under it, or into the floor, is lifted out once and comes to rest.
#include "engine/scene_object.hpp"

namespace eng {
class Scene;
}

namespace game::hand {

/// Whether the free gap over and under `thing` (its own box where it stands
/// now) is tall enough for it, looked at along five vertical lines through
/// its footprint. Counted are solid colliders that do not give way: static
/// ones, kinematic bodies and bodies many times heavier than the thing (a
/// shelf); triggers, loose things of like weight and everything under
/// `ignore` (the player) are looked through. A line wholly inside a solid
/// is a corner poking into something beside it, which pushes it aside.
bool hasRoom(eng::Scene& scene, const eng::SceneObject& thing, const eng::SceneObject* ignore);

} // namespace game::hand
