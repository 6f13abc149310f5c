#pragma once
// The looks of the gambling corner's wheels: a round face painted with its
// sections, and the pointer over it. Looks only.
#include <memory>
#include <string>
#include <vector>

#include "engine/render.hpp"

namespace game::looks {

/// A round slab of unit diameter and unit depth, facing -z (its front): its
/// caps take the whole texture, upright seen from the front.
std::shared_ptr<const eng::Mesh> wheelSlab();
/// A triangle pointing down, unit sized, as thick as it is wide.
std::shared_ptr<const eng::Mesh> wheelPointer();

/// A wheel's face: `labels.size()` equal sections in alternating colours. The
/// section whose turn about z is j times the section angle lies under a pointer
/// at the top (+y) when the wheel stands at that turn; its label sits in it.
std::shared_ptr<const eng::Texture> wheelFace(const std::string& name, const std::vector<std::string>& labels,
                                              const std::vector<eng::Color>& colours);

} // namespace game::looks
