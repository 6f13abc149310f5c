/*
 * Each frame the id selects a row of a fixed table, which gives the material and the state of two
 * model parts; an id outside 1 to 5 changes nothing.
 */
#include "game/decor/PcSultan.hpp"

#include <array>

#include "engine/operations.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PcSultan>("PcSultan");

namespace {
/// What each id shows: the material entry and whether parts 1 and 2 are on.
struct PcLook {
    // Used as the index into mat without subtracting 1, so entry 0 is not used by any row.
    int material;
    bool part1, part2;
};
constexpr std::array<PcLook, PcSultan::kLooks> kPcLooks{{
    {1, true, false},
    {2, false, true},
    {3, false, false},
    {4, false, false},
    {5, false, false},
}};

// A part that is unset or beyond the end of the list is skipped.
void showPart(const std::vector<eng::Ref<eng::SceneObject>>& parts, size_t i, bool shown) {
    if (i < parts.size() && parts[i]) parts[i]->setActive(shown);
}
} // namespace

void PcSultan::onCreate() {
    enlist(this);
    mesh = object()->get<eng::MeshRenderer>();
}

void PcSultan::onFrame() {
    auto n = idInRange(name, 1, kLooks);
    if (!n) return;
    // Id "2" reads row 1: material entry 2, part 1 off, part 2 on.
    const PcLook& look = kPcLooks[static_cast<size_t>(*n - 1)];
    applyMaterial(mesh, mat, look.material);
    showPart(elemen, 1, look.part1);
    showPart(elemen, 2, look.part2);
}

void PcSultan::onDestroy() { delist(this); }

} // namespace game
