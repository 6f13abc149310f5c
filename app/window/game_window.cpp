/*
 * Opens the SDL window with its OpenGL context and owns both until destruction. The steps of open
 * depend on each other: video system, driver check, context attributes, window, context, version
 * check. A step that fails leaves its reason in the error string.
 */
#include "app/window/game_window.hpp"

#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

namespace frontend {

std::unique_ptr<GameWindow> GameWindow::open(const WindowConfig& config, std::string& error) {
    // With no Wayland socket to reach, SDL's Wayland attempt only prints a
    // misleading complaint about XDG_RUNTIME_DIR before our own message.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    // Returns before a GameWindow exists, so the destructor does not quit a subsystem that never
    // started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys w, which releases whatever was made so far and quits
    // the video system.
    std::unique_ptr<GameWindow> w(new GameWindow);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (config.needsDisplay && (driver == "offscreen" || driver == "dummy")) {
        error = "no display; only SDL's invisible '" + driver + "' video driver is available";
        return nullptr;
    }
    // SDL reads these when it creates the window and context, so they must be set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    // The desktop flag contains the plain full-screen bit, so this mask lets either mode through
    // and drops unrelated bits.
    flags |= config.fullScreenFlags & SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow("Lapakria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  config.width, config.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // Epoxy reports ten times the major version plus the minor, so 33 means 3.3. It asks the
    // current context, which SDL_GL_CreateContext has just set.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    return w;
}

GameWindow::~GameWindow() {
    // The context goes before the window it was made for; either may be null after a failed open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GameWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // At least 1 by 1, so an aspect ratio taken from it cannot divide by zero.
    return {w > 0 ? w : 1, h > 0 ? h : 1};
}

void GameWindow::swap() { SDL_GL_SwapWindow(window_); }

} // namespace frontend
