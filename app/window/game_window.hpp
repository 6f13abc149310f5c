#pragma once
// The SDL window and its OpenGL 3.3 core context.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace frontend {

struct WindowConfig {
    int width = 1280;
    int height = 720;
    /// SDL_WINDOW_FULLSCREEN or SDL_WINDOW_FULLSCREEN_DESKTOP: opens straight over the screen.
    uint32_t fullScreenFlags = 0;
    bool hidden = false;   ///< screenshots and tests draw without showing a window
    bool vsync = true;     ///< off for --bench-frames
    /// Play needs a screen: SDL's invisible fallback drivers ("offscreen",
    /// "dummy") count as no display. Screenshots and benchmarks do without.
    bool needsDisplay = true;
};

class GameWindow {
public:
    /// Opens the window with its context, or returns nothing and says why in `error`.
    static std::unique_ptr<GameWindow> open(const WindowConfig& config, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    void* glContext() const { return context_; }
    /// Size of the picture in pixels (the window may be scaled on high-density screens).
    glm::ivec2 drawableSize() const;
    void swap();

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace frontend
