#include "app/window/window_app.hpp"

#include <chrono>
#include <cstdio>
#include <optional>

#include <SDL.h>

#include "app/headless.hpp"
#include "app/replay_run.hpp"
#include "app/window/frontend.hpp"
#include "app/window/replay_window.hpp"
#include "app/window/screenshot.hpp"
#include "app/window/phone_smoke_test.hpp"
#include "app/window/smoke_test.hpp"
#include "engine/text.hpp"

namespace frontend {

namespace {
constexpr glm::ivec2 kPictureSize{1280, 720};
constexpr int kNoWindow = 4;
constexpr int kSmokeTestFailed = 5;
/// Frames shorter than this wait out the rest, so a window without vsync does not spin.
constexpr double kShortestFrame = 1.0 / 250;

int cannotOpen(const std::string& what, const std::string& why) {
    std::fprintf(stderr,
                 "lapakria: %s (%s); to watch the shop without a window run: lapakria --headless --autoplay "
                 "(%s simulated seconds with a line per minute; --seconds S for another length)\n",
                 what.c_str(), why.c_str(), eng::plainDecimal(static_cast<float>(kDefaultAutoplaySeconds)).c_str());
    return kNoWindow;
}

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

/// One picture of the town after the simulated seconds, written as a PNG.
int screenshot(Frontend& front, game::Session& session, const Options& o) {
    if (o.secondsGiven) simulateSeconds(session, o.seconds);
    session.scene().drainSounds();
    RenderTarget picture(GL_RGBA8, true);
    picture.bind(kPictureSize);
    // The interface sizes its panels in their first frame: that picture is a warm-up.
    front.drawPicture(picture.framebuffer(), kPictureSize, static_cast<float>(session.frameSeconds()), kPictureSize);
    front.drawPicture(picture.framebuffer(), kPictureSize, 0, kPictureSize);
    std::string error;
    if (!writeFramebufferPng(picture.framebuffer(), kPictureSize, o.screenshot, error)) {
        std::fprintf(stderr, "lapakria: %s\n", error.c_str());
        return 2;
    }
    std::printf("screenshot: %s %dx%d at game time %s s\n", o.screenshot.c_str(), kPictureSize.x, kPictureSize.y,
                eng::plainDecimal(static_cast<float>(session.scene().time().time())).c_str());
    std::fflush(stdout);
    return 0;
}

/// N frames as fast as they go, each one fixed step of the game and one picture.
int benchmark(Frontend& front, GameWindow& window, game::Session& session, const Options& o) {
    if (o.secondsGiven) simulateSeconds(session, o.seconds);
    const auto start = std::chrono::steady_clock::now();
    double simulation = 0;
    int frames = 0;
    for (bool closing = false; frames < o.benchFrames && !closing; ++frames) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closing = true;
            front.handleEvent(e);
        }
        front.beforeFrame();
        const auto stepStart = std::chrono::steady_clock::now();
        session.step();
        simulation += secondsSince(stepStart);
        front.playSounds();
        front.drawPicture(0, window.drawableSize(), static_cast<float>(session.frameSeconds()));
        window.swap();
        front.runRequests();
    }
    glFinish();
    const double wall = secondsSince(start);
    const glm::ivec2 size = window.drawableSize();
    std::printf("bench: frames=%d size=%dx%d wall_seconds=%.2f fps=%.1f sim_ms=%.2f draw_ms=%.2f\n", frames, size.x,
                size.y, wall, frames / wall, 1000 * simulation / frames, 1000 * (wall - simulation) / frames);
    std::fflush(stdout);
    return 0;
}

/// The game in its window, frame by frame in real time, until it is closed.
int play(Frontend& front, GameWindow& window, game::Session& session, const Options& o) {
    eng::Scene& scene = session.scene();
    std::optional<SmokeTest> smoke;
    std::optional<PhoneSmokeTest> phoneSmoke;   // the same check with fingers on the phone's controls
    if (o.smokeTest && o.phone) phoneSmoke.emplace(SDL_GetWindowID(window.sdl()));
    else if (o.smokeTest) smoke.emplace(SDL_GetWindowID(window.sdl()));
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    for (bool closing = false; !closing;) {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        if (smoke) smoke->pushDueEvents(std::chrono::duration<double>(now - start).count());
        if (phoneSmoke) phoneSmoke->pushNextEvent();

        // Poll, step the game, draw, show; then what the interface asked for.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                closing = true;
                session.requestQuit();   // closing the window is the player's quit: the world is saved
            }
            front.handleEvent(e);
        }
        front.followWindowSettings(window);
        front.beforeFrame();
        session.stepReal(seconds);
        if (smoke) smoke->observe(scene.input());
        if (phoneSmoke) phoneSmoke->observe(scene.input());
        front.playSounds();
        front.drawPicture(0, window.drawableSize(), static_cast<float>(seconds));
        window.swap();
        front.runRequests();

        if (scene.app().quitRequested()) closing = true;
        if (o.secondsGiven && scene.time().realTime() >= o.seconds) closing = true;
        const double spent = secondsSince(now);
        if (spent < kShortestFrame) SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000));
    }
    if (phoneSmoke) {
        std::printf("%s\n", phoneSmoke->report().c_str());
        std::fflush(stdout);
        return phoneSmoke->passed() ? 0 : kSmokeTestFailed;
    }
    if (!smoke) return 0;
    std::printf("%s\n", smoke->report().c_str());
    std::fflush(stdout);
    return smoke->passed() ? 0 : kSmokeTestFailed;
}
} // namespace

int runWindowed(const Options& o) {
    SDL_SetMainReady();
    const auto started = std::chrono::steady_clock::now();
    std::unique_ptr<PreparedReplay> replay;
    if (!o.replay.empty() && !(replay = PreparedReplay::prepare(o))) return 2;
    // The game first, so that the window opens straight in the mode and size
    // the player keeps in its preferences: no frame at another size.
    game::Session session(replay ? replay->sessionOptions() : sessionOptions(o));
    const bool playing = o.screenshot.empty() && o.benchFrames == 0 && !replay;

    WindowConfig config;
    config.width = kPictureSize.x;
    config.height = kPictureSize.y;
    if (playing) openAs(config, game::WindowSettings::stored(session.scene().prefs()));
    config.hidden = !o.screenshot.empty();
    config.vsync = o.benchFrames == 0;
    config.needsDisplay = o.screenshot.empty() && o.benchFrames == 0 && !o.smokeTest;
    std::string error;
    // On the phone's controls the mouse stands in for one finger: its button
    // and drags arrive as touches too (real touches arrive as they are).
    if (o.phone) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    auto window = GameWindow::open(config, error);
    if (!window) {
        window.reset();
        SDL_Quit();
        return cannotOpen("cannot open a window", error);
    }

    int code = 0;
    {
        auto front = Frontend::create(*window, session, error);
        if (!front) {
            code = cannotOpen("the window opened but cannot draw", error);
        } else {
            session.scene().app().launchBrowser = playing && !o.smokeTest;
            int failures = 0;
            if (replay) code = watchReplay(*front, *window, session);
            else if (!runStartupScript(session, o, failures)) code = 2;
            else if (!o.screenshot.empty()) code = screenshot(*front, session, o);
            else if (o.benchFrames > 0) code = benchmark(*front, *window, session, o);
            else code = play(*front, *window, session, o);
            if (code == 0 && failures && o.fatalErrors) code = 3;
            // A recorded play ends with the line its replay ends with.
            if (!replay && session.recorder()) {
                session.quit();
                printSummary(session, secondsSince(started));
            }
        }
        // The quit steps run while the window still stands; then the front end goes before its context.
        session.quit();
        front.reset();
    }
    window.reset();
    SDL_Quit();
    return code;
}

} // namespace frontend
