#pragma once
// Feeds the engine's input model from SDL events: keys and mouse buttons by
// eng::Key, mouse motion as the "Mouse X"/"Mouse Y" axes while the cursor is
// locked, touches with finger ids and phases, and the screen size.
//
// Screen positions (mouse, touches) are in pixels from the bottom-left corner,
// y upwards, as the game's touch controls expect.
#include <cstdint>
#include <vector>

#include <SDL_events.h>

#include "engine/input.hpp"

namespace frontend {

/// Mouse axis units per pixel of motion: a 10-pixel flick is one unit of look input.
constexpr float kMouseAxisPerPixel = 0.1f;

/// The engine key of a physical key, or Key::None for keys the game never reads.
eng::Key keyForScancode(SDL_Scancode code);
/// The engine key of an SDL mouse button (left 0, right 1, middle 2).
eng::Key keyForMouseButton(uint8_t button);

class InputFeed {
public:
    explicit InputFeed(eng::Input& input) : input_(input) {}

    /// What the interface holds this frame: typed keys and clicks on widgets
    /// do not reach the game.
    struct Capture {
        bool keyboard = false;
        bool mouse = false;
    };

    /// Takes one event. Mouse motion feeds the look axes only with `mouseLook`.
    void handle(const SDL_Event& event, Capture capture, bool mouseLook);
    /// Hands the frame's touches to the engine; call once after the events of a frame.
    void finishFrame();
    void setScreenSize(int width, int height);
    /// The fingers as the next finishFrame hands them over.
    std::vector<eng::Touch> touches() const {
        std::vector<eng::Touch> out;
        for (const auto& f : fingers_) out.push_back(f.touch);
        return out;
    }

private:
    void touch(const SDL_TouchFingerEvent& e, eng::TouchPhase phase);

    eng::Input& input_;
    int width_ = 1280, height_ = 720;
    struct Finger {
        SDL_FingerID sdlId;
        eng::Touch touch;
    };
    std::vector<Finger> fingers_;
    bool touchesChanged_ = false;
};

/// Makes the system cursor follow the engine's cursor state (lock, visibility).
class CursorFollower {
public:
    /// `forceFree` frees the cursor without changing the engine's state (the console is open).
    void apply(bool locked, bool visible, bool forceFree);

private:
    int locked_ = -1, visible_ = -1;
};

} // namespace frontend
