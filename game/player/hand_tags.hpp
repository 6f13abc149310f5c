#pragma once
// The hand works by tags: which things it can take, which thing is a counter,
// how taking and letting go retag a thing, and about which axis a thing turns.
#include <string>
#include <string_view>

#include "engine/math.hpp"

namespace game::hand {

/// Only a thing with one of these tags becomes the pick-up target.
bool isPickUpTag(std::string_view tag);
/// Only a thing with this tag becomes the interaction target.
bool isCounterTag(std::string_view tag);

/// A carried product or decoration is told apart from a resting one.
std::string tagAfterTake(const std::string& tag);
std::string tagAfterLetGo(const std::string& tag);

/// Small things turn about their own z axis, large ones about their own y;
/// every other thing is not turned by the tag-driven turns.
enum class TurnAxis { None, OwnZ, OwnY };
TurnAxis turnAxisFor(std::string_view tag);
/// A turn by `degrees` about the own axis of `tag`, as Euler angles; no turn
/// for tags of neither group.
eng::Vec3 turnFor(std::string_view tag, float degrees);

} // namespace game::hand
