#pragma once
// The interface's one look: colours, rounded panels and buttons, spacing.
// Every widget the canvas painter and the window's own panels draw takes it
// from here.
#include <imgui.h>

#include "engine/ui.hpp"

namespace frontend::theme {

inline constexpr ImU32 kPanel = IM_COL32(18, 24, 36, 200);
inline constexpr ImU32 kPanelEdge = IM_COL32(255, 255, 255, 28);
inline constexpr ImU32 kAccent = IM_COL32(255, 196, 64, 255);
inline constexpr float kPanelRounding = 10;    ///< reference pixels
inline constexpr float kButtonRounding = 8;    ///< reference pixels

/// Sets ImGui's style to the theme at a scale of the reference canvas.
void apply(float scale);
/// The corner rounding an image is drawn with, in reference pixels.
float imageRounding(const eng::Image& image);

} // namespace frontend::theme
