#include "game/store/item_names.hpp"

#include <array>

#include "engine/text.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/Produk.hpp"

namespace game {

namespace {
// One row per product id: the names printed on the products' own labels.
constexpr std::array<const char*, Produk::kKinds> kProductNames{
    "Keripik", "Kerupuk", "Soda", "Teh", "Mie", "Sereal", "Susu",
    "Air", "Biskuit", "Cokelat", "Roti", "Sirup", "Kecap", "Madu",
    "Selai", "Energi", "Kacang", "Permen", "Yogurt", "Daging", "Jagung",
    "Sabun", "Pop Mie", "Wafer", "Kopi", "Tisu",
};
} // namespace

std::string productName(std::string_view id) {
    if (auto n = idInRange(id, 0, Produk::kKinds - 1)) return kProductNames[static_cast<size_t>(*n)];
    return "Produk";
}

std::string priceText(float amount) { return "$" + eng::plainDecimal(amount); }

} // namespace game
