/*
 * Turns text ids into list indexes and applies the look or material found there. An id that is not
 * plain digits gives no index, and the appliers skip a missing or out-of-range index and an empty
 * entry, leaving things as they were.
 */
#include "game/core/look_by_id.hpp"

#include <charconv>
#include <string>

#include "engine/scene.hpp"

namespace game {

std::optional<int> idNumber(std::string_view id) {
    // Nine digits at most keeps the number inside an int.
    if (id.empty() || id.size() > 9) return std::nullopt;
    for (char c : id)
        if (c < '0' || c > '9') return std::nullopt;
    int n = 0;
    std::from_chars(id.data(), id.data() + id.size(), n);
    return n;
}

std::optional<int> idInRange(std::string_view id, int lo, int hi) {
    std::optional<int> n = idNumber(id);
    // Comparing the number written back with the id rejects leading zeros: "07" parses to 7 but
    // prints as "7", so it gives none here although idNumber accepts it.
    if (!n || *n < lo || *n > hi || std::to_string(*n) != id) return std::nullopt;
    return n;
}

void showLook(const std::vector<eng::Ref<eng::SceneObject>>& looks, std::optional<int> index) {
    if (!index || *index < 0 || static_cast<size_t>(*index) >= looks.size()) return;
    // This only switches a look on; one that was already active stays so.
    if (eng::SceneObject* look = looks[static_cast<size_t>(*index)].get()) look->setActive(true);
}

void applyMaterial(const eng::Ref<eng::MeshRenderer>& mesh,
                   const std::vector<std::shared_ptr<eng::Material>>& materials, std::optional<int> index) {
    if (!mesh || !index || *index < 0 || static_cast<size_t>(*index) >= materials.size()) return;
    if (const auto& material = materials[static_cast<size_t>(*index)]) mesh->material = material;
}

void LookMemo::note(const eng::Scene& scene, const std::vector<eng::Ref<eng::SceneObject>>& looks,
                    std::string_view id, std::optional<int> index) {
    id_.assign(id);
    index_ = index.value_or(-1);
    scene_ = &scene;
    // The list is remembered by address and length, not by its contents.
    looks_ = looks.data();
    count_ = looks.size();
    structure_ = scene.structureVersion();
    activation_ = scene.activationVersion();
}

void showLookAnew(LookMemo& memo, const eng::Scene& scene, const std::vector<eng::Ref<eng::SceneObject>>& looks,
                  std::string_view id, std::optional<int> index) {
    // Showing comes before noting, so the scene versions recorded are those after the switch, not
    // before it.
    showLook(looks, index);
    memo.note(scene, looks, id, index);
}

} // namespace game
