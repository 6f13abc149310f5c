/*
 * Turns a decoration id held as text into its display name, using the number as an index into one
 * fixed table.
 */
#include "game/decor/decor_names.hpp"

#include <array>

#include "game/core/look_by_id.hpp"
#include "game/decor/Foto.hpp"

namespace game {

namespace {
// The position is the id: "5" gives Singa Batu and "14" Kucing Hoki, so reordering entries renames
// pieces.
constexpr std::array<const char*, Foto::kLooks> kNames{{
    "Kaktus Pot", "Bunga Suket", "Bunga Jari", "Bunga Pipi", "Bunga Jari Emas", "Singa Batu", "Singa Emas",
    "Vas Keramik", "Lampion", "Kurcaci Taman", "Bonsai", "Jam Dinding", "Bingkai Foto", "Piala", "Kucing Hoki",
}};
} // namespace

std::string decorName(std::string_view id) {
    if (auto n = idInRange(id, 0, Foto::kLooks - 1)) return kNames[static_cast<size_t>(*n)];
    return "Dekorasi";
}

} // namespace game
