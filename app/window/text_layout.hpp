#pragma once
// Lays out and draws rich text spans with ImGui: words wrap at a width, a
// line is as tall as its largest word, bold uses the bold font.
#include <vector>

#include <imgui.h>

#include "app/window/rich_text.hpp"
#include "app/window/ui_context.hpp"

namespace frontend {

struct TextBlock {
    const std::vector<TextSpan>* spans;
    float fontSize;          ///< pixels, for spans without their own size
    float sizeScale = 1;     ///< turns a span's own size (reference pixels) into pixels
    float wrapWidth = 0;     ///< 0: lines break only at newlines
    float opacity = 1;
};

/// The size the block takes on screen.
ImVec2 measureText(const Fonts& fonts, const TextBlock& block);
/// The largest font size, at most the block's own and not under `smallest`,
/// at which the block (wrapped at its width) fits in `box`; spans with a size
/// of their own keep it.
float fittingFontSize(const Fonts& fonts, TextBlock block, ImVec2 box, float smallest);
/// Draws the block with its top-left corner at `pos`; `centred` centres each line on pos.x + width / 2.
void drawText(ImDrawList* list, const Fonts& fonts, const TextBlock& block, ImVec2 pos, float width = 0,
              bool centred = false);

} // namespace frontend
