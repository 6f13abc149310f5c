#pragma once
// Keeps the game's window as the player chose it on the sound and controls
// page: windowed at the chosen size (centred), borderless over the whole
// screen, or full screen at the display mode nearest the chosen size. The
// window opens straight in the stored choice (openingConfig), so the first
// frame shows no other size; afterwards only what changed is applied, so
// calling it every frame costs nothing. A windowed size the player sets by
// dragging the window's edge is taken as the new choice (draggedSize).
#include <optional>

#include "app/window/game_window.hpp"
#include "game/shell/WindowSettings.hpp"

struct SDL_Window;

namespace frontend {

/// `config` set to open the window straight in `v`'s mode and size.
void openAs(WindowConfig& config, const game::WindowValues& v);

class WindowModeFollower {
public:
    /// Applies `wanted` to `window` when it differs from what was applied last;
    /// the first call leaves a window that already stands so (see openAs).
    void follow(SDL_Window* window, const game::WindowValues& wanted);
    /// The window's new size when the player has resized it by hand: it is
    /// windowed (not maximised) as `stored` wants, at another size. That size
    /// counts as applied from now on, so the window stays as dragged.
    std::optional<game::WindowValues> draggedSize(SDL_Window* window, const game::WindowValues& stored);

private:
    std::optional<game::WindowValues> applied_;
};

} // namespace frontend
