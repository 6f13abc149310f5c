/*
 * Turns a stored window choice into SDL calls, both before the window opens and while it runs.
 * follow and draggedSize share applied_, the choice last put on the window. follow sets it when a
 * different choice arrives; draggedSize sets it to the player's own resize, so a follow given that
 * size back does nothing. draggedSize reports nothing until follow has run once.
 */
#include "app/window/window_mode.hpp"

#include <algorithm>

#include <SDL.h>

namespace frontend {

namespace {

using game::WindowMode;
using game::WindowSettings;

void goFullScreen(SDL_Window* window, int width, int height) {
    const int display = SDL_GetWindowDisplayIndex(window);
    // Format and refresh rate stay zero, which lets SDL take the desktop's for them.
    SDL_DisplayMode want{}, nearest{};
    want.w = width;
    want.h = height;
    // A screen that offers no such mode gets the desktop's own: still full screen.
    if (display < 0 || !SDL_GetClosestDisplayMode(display, &want, &nearest) ||
        SDL_SetWindowDisplayMode(window, &nearest) != 0 || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Uint32 fullScreenFlags(WindowMode mode) {
    switch (mode) {
    case WindowMode::Borderless: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    case WindowMode::FullScreen: return SDL_WINDOW_FULLSCREEN;
    case WindowMode::Windowed: break;
    }
    return 0;
}

glm::ivec2 sizeOf(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

/// Whether the window already stands as `v` asks (a full screen at any mode counts).
bool standsAs(SDL_Window* window, const game::WindowValues& v) {
    // The desktop flag holds the plain full-screen bit plus one of its own, so this mask tells the
    // three modes apart, with 0 for windowed.
    const Uint32 flags = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (flags != fullScreenFlags(v.mode)) return false;
    return v.mode != WindowMode::Windowed || sizeOf(window) == glm::ivec2(v.width, v.height);
}

} // namespace

void openAs(WindowConfig& config, const game::WindowValues& v) {
    config.width = v.width;
    config.height = v.height;
    config.fullScreenFlags = fullScreenFlags(v.mode);
}

void WindowModeFollower::follow(SDL_Window* window, const game::WindowValues& wanted) {
    // An empty applied_ equals no choice, so the first call always gets past this test.
    if (!window || applied_ == wanted) return;
    const bool first = !applied_;
    applied_ = wanted;
    if (first) {
        // Dragging stops where the page's smallest choice does.
        SDL_SetWindowMinimumSize(window, WindowSettings::kSmallest.width, WindowSettings::kSmallest.height);
        if (standsAs(window, wanted)) return;   // opened so: applying it again would flash
    }
    switch (wanted.mode) {
    case WindowMode::Windowed:
        // Full screen is left first, because the border, size and position below belong to the
        // windowed state.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, wanted.width, wanted.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        break;
    case WindowMode::Borderless: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
    case WindowMode::FullScreen: goFullScreen(window, wanted.width, wanted.height); break;
    }
}

std::optional<game::WindowValues> WindowModeFollower::draggedSize(SDL_Window* window,
                                                                  const game::WindowValues& stored) {
    if (!window || !applied_ || applied_->mode != WindowMode::Windowed || stored.mode != WindowMode::Windowed)
        return std::nullopt;
    // A maximised or minimised window has a size the player did not pick by dragging, so it must
    // not replace the stored one.
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return std::nullopt;
    const glm::ivec2 size = sizeOf(window);
    game::WindowValues dragged = stored;
    dragged.width = std::clamp(size.x, WindowSettings::kSmallest.width, WindowSettings::kLargest.width);
    dragged.height = std::clamp(size.y, WindowSettings::kSmallest.height, WindowSettings::kLargest.height);
    // Comparing after the clamp keeps a window larger than kLargest from being reported again
    // every frame once kLargest is stored.
    if (dragged == stored) return std::nullopt;
    applied_ = dragged;
    return dragged;
}

} // namespace frontend
