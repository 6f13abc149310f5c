#pragma once
// Keeps the game's window as the player chose it on the sound and controls
// page: windowed at the chosen size (centred), borderless over the whole
// screen, or full screen at the display mode nearest the chosen size. Only
// what changed since the last call is applied, so calling it every frame
// costs nothing; the first call restores the stored choice at start.
#include <optional>

#include "game/shell/WindowSettings.hpp"

struct SDL_Window;

namespace frontend {

class WindowModeFollower {
public:
    /// Applies `wanted` to `window` when it differs from what was applied last.
    void follow(SDL_Window* window, const game::WindowValues& wanted);

private:
    std::optional<game::WindowValues> applied_;
};

} // namespace frontend
