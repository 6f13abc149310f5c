#include "app/window/phone_smoke_test.hpp"

#include <cmath>
#include <iterator>

#include <SDL.h>

namespace frontend {

namespace {
enum class Kind { Down, Move, Up, Quit };

struct ScriptedTouch {
    Kind kind;
    SDL_FingerID finger = 0;
    float x = 0, y = 0;  // normalised window position, y down
    float dx = 0, dy = 0;
};

/// One event a frame, so that a slow machine still sees every phase in its own frame.
constexpr ScriptedTouch kScript[] = {
    {Kind::Down, 1, 0.2f, 0.7f},  {Kind::Move, 1, 0.2f, 0.5f, 0, -0.2f},   // walk forward
    {Kind::Down, 2, 0.8f, 0.5f},  {Kind::Move, 2, 0.85f, 0.5f, 0.05f, 0},  // look right
    {Kind::Move, 2, 0.9f, 0.5f, 0.05f, 0},
    {Kind::Up, 2, 0.9f, 0.5f},    {Kind::Up, 1, 0.2f, 0.5f},
    {Kind::Quit},
};
constexpr int kWarmUpFrames = 10;   ///< the window settles (and the menu is drawn) first
} // namespace

void PhoneSmokeTest::pushNextEvent() {
    if (++frames_ <= kWarmUpFrames || next_ >= std::size(kScript)) return;
    const ScriptedTouch& s = kScript[next_++];
    SDL_Event e{};
    if (s.kind == Kind::Quit) {
        e.type = SDL_QUIT;
    } else {
        e.type = s.kind == Kind::Down ? SDL_FINGERDOWN : s.kind == Kind::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
        e.tfinger.windowID = windowId_;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = s.finger;
        e.tfinger.x = s.x;
        e.tfinger.y = s.y;
        e.tfinger.dx = s.dx;
        e.tfinger.dy = s.dy;
        e.tfinger.pressure = 1;
    }
    SDL_PushEvent(&e);
}

void PhoneSmokeTest::observe(const eng::Input& input) {
    const float middle = input.screenSize().x / 2;
    for (const eng::Touch& t : input.touches()) {
        if (t.position.x < middle) walkSeen_ = true;
        if (t.position.x > middle) lookSeen_ = true;
    }
    if (std::abs(input.axis("X")) > 0) lookAxisSeen_ = true;
}

std::string PhoneSmokeTest::report() const {
    auto word = [](bool seen) { return seen ? "seen" : "missing"; };
    return std::string("smoke test (phone): walk finger ") + word(walkSeen_) + ", look finger " + word(lookSeen_) +
           ", look axis " + word(lookAxisSeen_);
}

} // namespace frontend
