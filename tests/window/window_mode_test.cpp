// The window follows the player's choice of mode and size: it opens straight
// in the stored choice, applies a new choice once, and a size the player
// drags the window to is kept like a chosen one, for the next start too.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/window/frontend.hpp"
#include "app/window/game_window.hpp"
#include "app/window/resident_libraries.hpp"
#include "app/window/window_mode.hpp"
#include "game/core/pref_keys.hpp"
#include "tests/support/test_session.hpp"

namespace {

using game::WindowMode;
using game::WindowValues;

// Takes the config by value, so the hidden window and the waived display hold whatever the caller
// passes. A failed open is only a non-fatal EXPECT here and returns null, so each test asserts the
// pointer again before using it.
std::unique_ptr<frontend::GameWindow> openWindow(frontend::WindowConfig config = {}) {
    config.hidden = true;
    config.needsDisplay = false;
    std::string error;
    auto window = frontend::GameWindow::open(config, error);
    EXPECT_NE(window, nullptr) << "SDL_VIDEODRIVER=offscreen expected: " << error;
    if (window) frontend::keepLoadedLibrariesResident();
    return window;
}

std::pair<int, int> sizeOf(SDL_Window* w) {
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    return {width, height};
}

// SDL's desktop full-screen flag contains the plain full-screen bit, so one mask tells three
// states apart: 0 for windowed, SDL_WINDOW_FULLSCREEN for exclusive, and the whole mask for
// borderless.
Uint32 fullScreenOf(SDL_Window* w) { return SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

TEST(WindowModeTest, TheChosenModeAndSizeApplyOncePerChange) {
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    SDL_Window* w = window->sdl();
    frontend::WindowModeFollower follower;
    follower.follow(w, {WindowMode::Windowed, 1600, 900});
    EXPECT_EQ(sizeOf(w), std::pair(1600, 900));
    EXPECT_EQ(fullScreenOf(w), 0u);
    // If the follower compared the choice with the window's real size instead of with the last
    // choice it applied, the next call would bring back 1600 by 900.
    SDL_SetWindowSize(w, 900, 500);   // the window is resized without a new choice
    follower.follow(w, {WindowMode::Windowed, 1600, 900});
    EXPECT_EQ(sizeOf(w), std::pair(900, 500)) << "an unchanged choice is not applied again";
    follower.follow(w, {WindowMode::Borderless, 1600, 900});
    EXPECT_NE(fullScreenOf(w), 0u);
    // Mode and size change together here: one call has to leave full screen and also reach 1280 by
    // 720.
    follower.follow(w, {WindowMode::Windowed, 1280, 720});
    EXPECT_EQ(fullScreenOf(w), 0u);
    EXPECT_EQ(sizeOf(w), std::pair(1280, 720));
    // The window goes before SDL_Quit; left to the end of the scope, its owner would release it
    // after SDL had shut down.
    window.reset();
    SDL_Quit();
}

TEST(WindowModeTest, TheWindowOpensStraightInTheStoredModeAndSize) {
    struct Case {
        WindowValues stored;
        Uint32 fullScreen;
    };
    const Case cases[] = {{{WindowMode::Windowed, 1600, 900}, 0},
                          {{WindowMode::Borderless, 1280, 720}, SDL_WINDOW_FULLSCREEN_DESKTOP},
                          {{WindowMode::FullScreen, 1280, 720}, SDL_WINDOW_FULLSCREEN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::WindowSettings::describe(c.stored));
        frontend::WindowConfig config;
        frontend::openAs(config, c.stored);
        auto window = openWindow(config);
        ASSERT_NE(window, nullptr);
        SDL_Window* w = window->sdl();
        // Before any frame: the mode and size are there from the start.
        EXPECT_EQ(fullScreenOf(w), c.fullScreen);
        // Full-screen cases have no fixed size to expect, as it can depend on the display; they
        // are checked below against the size read before following.
        if (c.stored.mode == WindowMode::Windowed) {
            EXPECT_EQ(sizeOf(w), std::pair(1600, 900));
        }
        const auto before = sizeOf(w);
        // A new follower has no earlier choice to compare with, so its first call is the one that
        // could resize the window needlessly.
        frontend::WindowModeFollower follower;
        follower.follow(w, c.stored);
        EXPECT_EQ(fullScreenOf(w), c.fullScreen);
        EXPECT_EQ(sizeOf(w), before) << "the first frame finds it so and leaves it";
        window.reset();
    }
    SDL_Quit();
}

TEST(WindowModeTest, ASizeDraggedInTheWindowIsStoredAndOpensTheNextStart) {
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    SDL_Window* w = window->sdl();
    testing_support::TempFolder data;
    game::SessionOptions options;
    options.dataDir = data.path();
    options.quietLog = true;
    std::string error;
    {
        // The inner scope ends the first session and its front before another session opens on the
        // same folder; the window and the folder outlive both.
        game::Session session(options);
        auto front = frontend::Frontend::create(*window, session, error);
        ASSERT_NE(front, nullptr) << error;
        const eng::PreferenceStore& prefs = session.scene().prefs();
        // Resizes the window and hands over the matching event directly, so the test doesn't
        // depend on SDL's event queue. The event comes before the follow, as the new size must be
        // stored before the choice is compared.
        auto drag = [&](int width, int height) {
            SDL_SetWindowSize(w, width, height);
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            e.window.windowID = SDL_GetWindowID(w);
            e.window.data1 = width;
            e.window.data2 = height;
            front->handleEvent(e);
            front->followWindowSettings(*window);
        };
        front->followWindowSettings(*window);
        drag(1000, 600);
        EXPECT_EQ(game::WindowSettings::stored(prefs), (WindowValues{WindowMode::Windowed, 1000, 600}));
        EXPECT_EQ(sizeOf(w), std::pair(1000, 600)) << "the window stays as dragged";
        // Over the whole screen the window's size is the screen's: nothing to keep.
        game::WindowSettings::store(session.scene().prefs(), {WindowMode::Borderless, 1000, 600});
        // Borderless is taken up before the second drag, so 1400 by 800 arrives in full screen and
        // the stored 1000 by 600 must survive it.
        front->followWindowSettings(*window);
        drag(1400, 800);
        EXPECT_EQ(game::WindowSettings::stored(prefs), (WindowValues{WindowMode::Borderless, 1000, 600}));
        session.quit();
    }
    // Built from the same options, so it reads what the first session left in the data folder.
    game::Session next(options);
    EXPECT_EQ(game::WindowSettings::stored(next.scene().prefs()).width, 1000);
    EXPECT_EQ(game::WindowSettings::stored(next.scene().prefs()).height, 600);
    window.reset();
    SDL_Quit();
}

} // namespace
