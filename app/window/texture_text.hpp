#pragma once
// Writes a texture's text stamps into its pixels with the interface's font
// (labels on goods, the shop's sign), before the texture is uploaded.
#include <vector>

#include "engine/render.hpp"

namespace frontend {

/// The texture's pixels with every stamp drawn in; unchanged where the font
/// is missing.
std::vector<uint8_t> stampedPixels(const eng::Texture& texture);

} // namespace frontend
