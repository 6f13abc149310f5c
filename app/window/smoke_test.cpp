#include "app/window/smoke_test.hpp"

#include <algorithm>

#include <SDL.h>

namespace frontend {

namespace {
enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Quit };

struct ScriptedEvent {
    double at;   // seconds of real time since the start
    Kind kind;
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
};

constexpr ScriptedEvent kScript[] = {
    {0.4, Kind::KeyDown, SDL_SCANCODE_W},     {1.4, Kind::KeyUp, SDL_SCANCODE_W},        // walk
    {1.5, Kind::MouseMove},                                                              // look
    {1.6, Kind::KeyDown, SDL_SCANCODE_E},     {1.8, Kind::KeyUp, SDL_SCANCODE_E},        // take
    {1.9, Kind::KeyDown, SDL_SCANCODE_Q},     {2.1, Kind::KeyUp, SDL_SCANCODE_Q},        // put down
    {2.2, Kind::KeyDown, SDL_SCANCODE_SPACE}, {2.3, Kind::KeyUp, SDL_SCANCODE_SPACE},    // jump
    {2.4, Kind::MouseDown},                   {2.5, Kind::MouseUp},                      // hand take
    {2.7, Kind::KeyDown, SDL_SCANCODE_GRAVE}, {2.8, Kind::KeyUp, SDL_SCANCODE_GRAVE},    // console open
    {3.1, Kind::KeyDown, SDL_SCANCODE_GRAVE}, {3.2, Kind::KeyUp, SDL_SCANCODE_GRAVE},    // and closed
    {3.6, Kind::Quit},
};

/// The scripted keys, and those that must reach the game (a click may land on
/// a widget of a menu instead).
constexpr eng::Key kWatched[] = {eng::Key::W, eng::Key::E, eng::Key::Q, eng::Key::Space, eng::Key::Mouse0};
constexpr eng::Key kRequired[] = {eng::Key::W, eng::Key::E, eng::Key::Q, eng::Key::Space};
} // namespace

void SmokeTest::pushDueEvents(double seconds) {
    // One event a frame at most, so a press and its release never fall into the same frame
    // however slowly a loaded machine draws.
    if (next_ < std::size(kScript) && kScript[next_].at <= seconds) {
        const ScriptedEvent& s = kScript[next_];
        SDL_Event e{};
        switch (s.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp:
                e.type = s.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.windowID = windowId_;
                e.key.state = s.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.scancode = s.key;
                e.key.keysym.sym = SDL_GetKeyFromScancode(s.key);
                break;
            case Kind::MouseDown:
            case Kind::MouseUp:
                e.type = s.kind == Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.windowID = windowId_;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = s.kind == Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                break;
            case Kind::MouseMove:
                e.type = SDL_MOUSEMOTION;
                e.motion.windowID = windowId_;
                e.motion.x = 700;
                e.motion.y = 380;
                e.motion.xrel = 60;
                e.motion.yrel = -20;
                break;
            case Kind::Quit: e.type = SDL_QUIT; break;
        }
        SDL_PushEvent(&e);
        ++next_;
    }
}

void SmokeTest::observe(const eng::Input& input) {
    for (eng::Key k : kWatched)
        // A press counts even when a slow frame saw the key go down and up again.
        if ((input.held(k) || input.pressed(k)) && std::find(seen_.begin(), seen_.end(), k) == seen_.end())
            seen_.push_back(k);
}

bool SmokeTest::passed() const {
    return std::all_of(std::begin(kRequired), std::end(kRequired),
                       [&](eng::Key k) { return std::find(seen_.begin(), seen_.end(), k) != seen_.end(); });
}

std::string SmokeTest::report() const {
    std::string seen, missing;
    for (eng::Key k : kWatched) {
        const bool got = std::find(seen_.begin(), seen_.end(), k) != seen_.end();
        std::string& list = got ? seen : missing;
        list += ' ';
        list += eng::keyName(k);
    }
    return "smoke test: keys seen:" + (seen.empty() ? std::string(" none") : seen) +
           (missing.empty() ? "" : "; missing:" + missing);
}

} // namespace frontend
