#include "app/window/replay_window.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include <SDL.h>

#include "app/replay_run.hpp"

namespace frontend {

namespace {
constexpr double kFastForward = 4;
/// Frames one picture may catch up on; a slow picture slows the replay rather than skipping.
constexpr int kMostFramesPerPicture = 32;
/// Recorded seconds owed to the clock beyond which the replay stops catching up.
constexpr double kMostBehind = 0.25;
/// The last picture stays this long before the window closes (the end is often the bug).
constexpr double kEndHold = 2;
constexpr double kShortestPicture = 1.0 / 250;

struct Watch {
    bool paused = false, fast = false, stepOne = false, stop = false;

    void handle(const SDL_Event& e) {
        if (e.type == SDL_QUIT) stop = true;
        if (e.type != SDL_KEYDOWN || e.key.repeat) return;
        switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_SPACE: paused = !paused; break;
        case SDL_SCANCODE_F: fast = !fast; break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_PERIOD: stepOne = paused; break;
        case SDL_SCANCODE_ESCAPE: stop = true; break;
        default: break;
        }
    }
};

std::string title(const eng::ReplayPlayer& player, const Watch& w, bool ended) {
    std::string t = "Lapakria replay: frame " + std::to_string(player.framesPlayed()) + " of " +
                    std::to_string(player.recording().frames);
    if (ended) t += ", the end";
    else if (w.paused) t += ", paused (Space: play on, Right: one frame)";
    else if (w.fast) t += ", fast-forward (F: normal speed)";
    else t += " (Space: pause, F: fast-forward)";
    if (player.drifted()) t += ", DRIFTED: see the terminal";
    return t;
}
} // namespace

int watchReplay(Frontend& front, GameWindow& window, game::Session& session) {
    eng::ReplayPlayer& player = *session.replay();
    front.setWatching(true);
    reportDriftAsFound(session);
    Watch watch;
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    double owed = 0;   // recorded seconds the replay is behind the clock
    bool ended = false;
    std::chrono::steady_clock::time_point endedAt;
    std::string shownTitle;
    auto heldLongEnough = [&] { return ended && std::chrono::steady_clock::now() - endedAt > std::chrono::duration<double>(kEndHold); };
    while (!watch.stop && !heldLongEnough()) {
        const auto now = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(now - last).count();
        last = now;
        SDL_Event e;
        while (SDL_PollEvent(&e)) watch.handle(e);

        if (!watch.paused) owed = std::min(owed + wall * (watch.fast ? kFastForward : 1), kMostBehind * (watch.fast ? kFastForward : 1));
        int frames = 0;
        const bool one = watch.stepOne;
        watch.stepOne = false;
        while (!ended && (one ? frames < 1 : owed > 0) && frames < kMostFramesPerPicture) {
            if (!player.advance()) {
                ended = true;
                endedAt = std::chrono::steady_clock::now();
                break;
            }
            owed -= session.scene().time().unscaledDeltaTime();
            ++frames;
        }
        if (const std::string t = title(player, watch, ended); t != shownTitle) {
            SDL_SetWindowTitle(window.sdl(), t.c_str());
            shownTitle = t;
        }
        front.beforeFrame();
        front.playSounds();
        front.drawPicture(0, window.drawableSize(), static_cast<float>(wall));
        window.swap();
        front.runRequests();
        // Without vsync the loop would spin: a picture takes at least a 250th of a second.
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
        if (spent < kShortestPicture) SDL_Delay(static_cast<Uint32>((kShortestPicture - spent) * 1000));
    }
    return endReplay(session, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), !ended);
}

} // namespace frontend
