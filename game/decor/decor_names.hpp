#pragma once
// What the decoration pieces are called, by id: the names the label in front
// of the player, the counters' signs and the shop's page show.
#include <string>
#include <string_view>

namespace game {

/// The name of a decoration id ("0" to "14"), or "Dekorasi" for any other text.
std::string decorName(std::string_view id);

} // namespace game
