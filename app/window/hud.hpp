#pragma once
// The front end's own overlay: the crosshair while the cursor is locked and
// the key-hint panel with the desktop bindings.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/window/ui_context.hpp"

namespace frontend {

void drawCrosshair(float scale);
/// The player's key for a rebindable action id as the panel names keys ("E", "Klik kiri"),
/// or the empty text for an unknown action.
using ReboundKey = std::function<std::string(const std::string& action)>;
/// The panel's rows: keys (as the player bound them) and what they do.
std::vector<std::pair<std::string, std::string>> keyHints(const ReboundKey& rebound = {});
/// The bindings in a small panel at the bottom left; folded, one line that says how to unfold it.
void drawKeyHints(const Fonts& fonts, float scale, bool unfolded, const ReboundKey& rebound = {});

} // namespace frontend
