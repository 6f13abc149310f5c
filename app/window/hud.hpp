#pragma once
// The front end's own overlay: the crosshair while the cursor is locked and
// the key-hint panel with the desktop bindings, or on the phone's controls
// what the fingers and the on-screen buttons do.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/window/ui_context.hpp"

namespace frontend {

using HintRows = std::vector<std::pair<std::string, std::string>>;

void drawCrosshair(float scale);
/// The player's key for a rebindable action id as the panel names keys ("E", "Klik kiri"),
/// or the empty text for an unknown action.
using ReboundKey = std::function<std::string(const std::string& action)>;
/// The panel's rows: keys (as the player bound them) and what they do.
HintRows keyHints(const ReboundKey& rebound = {});
/// The phone's rows: the two halves of the screen (or the movement keys, for
/// the rig that walks with them) and each on-screen button by its label.
HintRows phoneHints(bool keysWalk);
/// The rows in a small panel at the bottom left; folded, one line that says how to unfold it.
void drawKeyHints(const Fonts& fonts, float scale, bool unfolded, const HintRows& rows);

} // namespace frontend
