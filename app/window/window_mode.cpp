#include "app/window/window_mode.hpp"

#include <SDL.h>

namespace frontend {

namespace {

void goFullScreen(SDL_Window* window, int width, int height) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode want{}, nearest{};
    want.w = width;
    want.h = height;
    // A screen that offers no such mode gets the desktop's own: still full screen.
    if (display < 0 || !SDL_GetClosestDisplayMode(display, &want, &nearest) ||
        SDL_SetWindowDisplayMode(window, &nearest) != 0 || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace

void WindowModeFollower::follow(SDL_Window* window, const game::WindowValues& wanted) {
    if (!window || applied_ == wanted) return;
    applied_ = wanted;
    switch (wanted.mode) {
    case game::WindowMode::Windowed:
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, wanted.width, wanted.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        break;
    case game::WindowMode::Borderless: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
    case game::WindowMode::FullScreen: goFullScreen(window, wanted.width, wanted.height); break;
    }
}

} // namespace frontend
