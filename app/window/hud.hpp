#pragma once
// The front end's own overlay: the crosshair while the cursor is locked and
// the key-hint panel with the desktop bindings.
#include <string>
#include <utility>
#include <vector>

#include "app/window/ui_context.hpp"

namespace frontend {

void drawCrosshair(float scale);
/// The panel's rows: keys and what they do.
std::vector<std::pair<std::string, std::string>> keyHints();
/// The bindings in a small panel at the bottom left; folded, one line that says how to unfold it.
void drawKeyHints(const Fonts& fonts, float scale, bool unfolded);

} // namespace frontend
