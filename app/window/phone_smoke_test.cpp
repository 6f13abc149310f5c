#include "app/window/phone_smoke_test.hpp"

#include <cmath>
#include <iterator>

#include <SDL.h>

namespace frontend {

namespace {
enum class Kind { Down, Move, Up, Quit };

struct ScriptedTouch {
    double at;           // seconds of real time since the start
    Kind kind;
    SDL_FingerID finger = 0;
    float x = 0, y = 0;  // normalised window position, y down
    float dx = 0, dy = 0;
};

constexpr ScriptedTouch kScript[] = {
    {0.4, Kind::Down, 1, 0.2f, 0.7f},  {0.6, Kind::Move, 1, 0.2f, 0.5f, 0, -0.2f},   // walk forward
    {1.2, Kind::Down, 2, 0.8f, 0.5f},  {1.3, Kind::Move, 2, 0.85f, 0.5f, 0.05f, 0},  // look right
    {1.5, Kind::Move, 2, 0.9f, 0.5f, 0.05f, 0},
    {1.7, Kind::Up, 2, 0.9f, 0.5f},    {1.8, Kind::Up, 1, 0.2f, 0.5f},
    {2.4, Kind::Quit},
};
} // namespace

void PhoneSmokeTest::pushDueEvents(double seconds) {
    for (; next_ < std::size(kScript) && kScript[next_].at <= seconds; ++next_) {
        const ScriptedTouch& s = kScript[next_];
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
