#pragma once
// What the shop's goods are called, by id: the names the label in front of
// the player and the stands' signs show.
#include <string>
#include <string_view>

namespace game {

/// The name of a product id ("0" to "25"), or "Produk" for any other text.
std::string productName(std::string_view id);
/// "$" and the amount in plain decimal form.
std::string priceText(float amount);

} // namespace game
