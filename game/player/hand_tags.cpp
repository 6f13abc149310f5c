/*
 * Answers the hand's questions about a thing from its tag alone, by searching small constant
 * tables. A tag without a row falls through: it is not a pick-up, keeps its name when retagged and
 * gets a zero turn. Nothing here touches a scene object; the new tag or the angles are only
 * returned.
 */
#include "game/player/hand_tags.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/tags.hpp"

namespace game::hand {

namespace {
using namespace game::tags;

constexpr std::array<std::string_view, 11> kPickUpTags = {
    kursi, misi1, rambut, rokok, dekorOut, produkOut, barang, rak, out, dekor, produk};

using Retag = std::pair<std::string_view, std::string_view>;
// Not the inverse of `kOnLetGo`: `dekor` comes back as `dekor`, but `produk` becomes `produkOut`
// when taken and `out` when let go.
constexpr std::array<Retag, 3> kOnTake = {{{out, produkOut}, {produk, produkOut}, {dekor, dekorOut}}};
constexpr std::array<Retag, 2> kOnLetGo = {{{produkOut, out}, {dekorOut, dekor}}};

// The pick-up tags `misi1`, `rambut` and `barang` have no row, so those things are not turned.
constexpr std::array<std::pair<std::string_view, TurnAxis>, 8> kTurnAxes = {{
    {dekor, TurnAxis::OwnZ}, {produk, TurnAxis::OwnZ}, {rokok, TurnAxis::OwnZ}, {out, TurnAxis::OwnZ},
    {produkOut, TurnAxis::OwnZ}, {dekorOut, TurnAxis::OwnZ},
    {rak, TurnAxis::OwnY}, {kursi, TurnAxis::OwnY},
}};

template <size_t N>
std::string retag(const std::array<Retag, N>& table, const std::string& tag) {
    for (const auto& [from, to] : table)
        if (tag == from) return std::string(to);
    return tag;
}
} // namespace

bool isPickUpTag(std::string_view tag) {
    return std::find(kPickUpTags.begin(), kPickUpTags.end(), tag) != kPickUpTags.end();
}

bool isCounterTag(std::string_view tag) { return tag == interaksi; }

std::string tagAfterTake(const std::string& tag) { return retag(kOnTake, tag); }
std::string tagAfterLetGo(const std::string& tag) { return retag(kOnLetGo, tag); }

TurnAxis turnAxisFor(std::string_view tag) {
    for (const auto& [t, axis] : kTurnAxes)
        if (t == tag) return axis;
    return TurnAxis::None;
}

eng::Vec3 turnFor(std::string_view tag, float degrees) {
    switch (turnAxisFor(tag)) {
    case TurnAxis::OwnZ: return {0, 0, degrees};
    case TurnAxis::OwnY: return {0, degrees, 0};
    case TurnAxis::None: break;
    }
    return {0, 0, 0};
}

} // namespace game::hand
