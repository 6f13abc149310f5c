#pragma once
// The window's front ends around one running session: input from SDL events,
// the 3D picture, the interface with the console, and sound. The game's frame
// itself stays with the session; the front end reads the scene after a frame
// and feeds input before the next.
#include <memory>
#include <optional>
#include <string>

#include <SDL_events.h>
#include <epoxy/gl.h>

#include "app/window/canvas_painter.hpp"
#include "app/window/console_panel.hpp"
#include "app/window/frame_view.hpp"
#include "app/window/game_window.hpp"
#include "app/window/input_feed.hpp"
#include "app/window/touch_look.hpp"
#include "app/window/particles.hpp"
#include "app/window/scene_renderer.hpp"
#include "app/window/sound_output.hpp"
#include "app/window/ui_context.hpp"
#include "app/window/window_mode.hpp"
#include "game/session.hpp"

namespace frontend {

class Frontend {
public:
    /// Sets everything up on an open window; nothing, with the reason in `error`, if it cannot.
    static std::unique_ptr<Frontend> create(GameWindow& window, game::Session& session, std::string& error);

    /// Takes one window event (the console and hint keys are the front end's own).
    void handleEvent(const SDL_Event& event);
    /// Hands the frame's input to the engine and makes the cursor follow its state.
    void beforeFrame();
    /// Voices what the scene played in its last frame.
    void playSounds();
    /// Gives the window the mode and size the player chose (stored in the game's preferences).
    void followWindowSettings(GameWindow& window);
    /// Draws the picture of the scene as it stands into `target` (0: the window) of
    /// `size` pixels. `interfaceSize` fixes the interface's size (screenshots).
    void drawPicture(GLuint target, glm::ivec2 size, float realSeconds,
                     std::optional<glm::ivec2> interfaceSize = std::nullopt);
    /// Runs what the interface asked for while it was drawn: widget requests and
    /// console commands. Call between frames.
    void runRequests();
    /// Watching a replay: the window's input, clicks and console lines reach
    /// nothing of the game, and the cursor stays free.
    void setWatching(bool watching) { watching_ = watching; }

private:
    explicit Frontend(game::Session& session);
    /// Stores a windowed size set by dragging the window's edge, like a chosen one.
    void keepDraggedSize(SDL_Window* window);
    bool cursorLocked() const;

    game::Session& session_;
    InputFeed input_;
    TouchLook touchLook_;
    CursorFollower cursor_;
    UiContext ui_;
    SceneRenderer renderer_;
    ParticleBursts particles_;
    std::unique_ptr<CanvasPainter> painter_;
    ConsolePanel console_;
    std::unique_ptr<SoundOutput> sound_;
    WindowModeFollower windowMode_;
    FrameView view_;
    bool hintsUnfolded_ = true;
    bool watching_ = false;
    eng::Ref<eng::SceneObject> hintsPage_;   ///< the game's key-hint page, found once
};

} // namespace frontend
