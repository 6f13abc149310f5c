#pragma once
// The name and price of a thing, shown by the label in front of the player.
#include <optional>
#include <string>

#include "engine/behaviour.hpp"

namespace game {

class namaInfo : public eng::BehaviourOf<namaInfo> {
public:
    std::string namaObject;              ///< the thing's name
    std::optional<std::string> harga;    ///< the price as shown; none shows as nothing
};

} // namespace game
