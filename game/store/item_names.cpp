#include "game/store/item_names.hpp"

#include <array>

#include "engine/text.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/Produk.hpp"

namespace game {

namespace {
// One row per product id, in the order of the looks: snacks, drinks,
// noodles, groceries and toiletries of a corner shop.
constexpr std::array<const char*, Produk::kKinds> kProductNames{
    "Roti",        "Biskuit",   "Minuman Kaleng", "Air Mineral", "Mie Instan",  "Wafer",    "Susu Kaleng",
    "Teh Botol",   "Mie Goreng", "Cokelat",       "Sereal",      "Sirup",       "Kecap",    "Beras",
    "Telur",       "Permen",    "Kopi",           "Teh Celup",   "Sabun",       "Minyak Goreng",
    "Keripik",     "Pasta Gigi", "Mie Kuah",      "Bihun",       "Minuman Soda", "Snack Jagung",
};
} // namespace

std::string productName(std::string_view id) {
    if (auto n = idInRange(id, 0, Produk::kKinds - 1)) return kProductNames[static_cast<size_t>(*n)];
    return "Produk";
}

std::string priceText(float amount) { return "$" + eng::plainDecimal(amount); }

} // namespace game
