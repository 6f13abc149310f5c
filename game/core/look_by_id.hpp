#pragma once
// Looks by id: placeable things carry a decimal text id and show the look of
// that id from an array wired in their template. An id that is empty, not a
// number or without an entry shows nothing and never indexes out of range.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"

namespace game {

/// The id read as a decimal whole number: digits only, nothing around them.
std::optional<int> idNumber(std::string_view id);

/// The id's number when the id is exactly one of the texts "lo" to "hi"
/// (so "07" or "+7" are not "7").
std::optional<int> idInRange(std::string_view id, int lo, int hi);

/// Shows looks[index] if that entry exists; never hides anything.
void showLook(const std::vector<eng::Ref<eng::SceneObject>>& looks, std::optional<int> index);

/// Gives the renderer materials[index] if both exist; otherwise changes nothing.
void applyMaterial(const eng::Ref<eng::MeshRenderer>& mesh,
                   const std::vector<std::shared_ptr<eng::Material>>& materials, std::optional<int> index);

} // namespace game
