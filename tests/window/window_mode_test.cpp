// The window follows the player's choice of mode and size, once per change:
// a window the player drags to another size afterwards keeps that size.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/window/game_window.hpp"
#include "app/window/resident_libraries.hpp"
#include "app/window/window_mode.hpp"

namespace {

TEST(WindowModeTest, TheChosenModeAndSizeApplyOncePerChange) {
    frontend::WindowConfig config;
    config.hidden = true;
    config.needsDisplay = false;
    std::string error;
    auto window = frontend::GameWindow::open(config, error);
    ASSERT_NE(window, nullptr) << "SDL_VIDEODRIVER=offscreen expected: " << error;
    frontend::keepLoadedLibrariesResident();
    SDL_Window* w = window->sdl();
    const auto size = [&] {
        int width = 0, height = 0;
        SDL_GetWindowSize(w, &width, &height);
        return std::pair{width, height};
    };
    const auto fullScreen = [&] { return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0; };

    frontend::WindowModeFollower follower;
    follower.follow(w, {game::WindowMode::Windowed, 1600, 900});
    EXPECT_EQ(size(), std::pair(1600, 900));
    EXPECT_FALSE(fullScreen());
    SDL_SetWindowSize(w, 900, 500);   // the player drags the window's corner
    follower.follow(w, {game::WindowMode::Windowed, 1600, 900});
    EXPECT_EQ(size(), std::pair(900, 500)) << "an unchanged choice is not applied again";
    follower.follow(w, {game::WindowMode::Borderless, 1600, 900});
    EXPECT_TRUE(fullScreen());
    follower.follow(w, {game::WindowMode::Windowed, 1280, 720});
    EXPECT_FALSE(fullScreen());
    EXPECT_EQ(size(), std::pair(1280, 720));
    window.reset();
    SDL_Quit();
}

} // namespace
