#pragma once
// A whole running game for tests: the town in a session over a temporary
// data folder, quiet, with a chosen seed and optionally the autoplay.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/session.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

/// Steps `n` frames of `session` at its fixed step.
inline void stepFrames(game::Session& session, int n) {
    for (int i = 0; i < n; ++i) session.step();
}

/// Runs a console line that must succeed, then `after` frames; its answer.
inline std::string runLine(game::Session& session, const std::string& line, int after) {
    const auto result = session.console().execute(line);
    EXPECT_TRUE(result.ok) << line << ": " << result.text;
    stepFrames(session, after);
    return result.text;
}

class TestSession {
public:
    explicit TestSession(uint64_t seed = 1, bool autoplay = false) : session_(options(seed, autoplay)) {}
    game::Session& operator*() { return session_; }
    game::Session* operator->() { return &session_; }
    game::Session& session() { return session_; }
    eng::Scene& scene() { return session_.scene(); }
    void frames(int n) { stepFrames(session_, n); }
    /// Runs a console line that must succeed, then `after` frames (one unless told).
    std::string run(const std::string& line, int after = 1) { return runLine(session_, line, after); }

private:
    game::SessionOptions options(uint64_t seed, bool autoplay) const {
        game::SessionOptions o;
        o.seed = seed;
        o.dataDir = data_.path();
        o.quietLog = true;
        o.autoplay = autoplay;
        return o;
    }
    TempFolder data_;   // declared first: it must exist before the session and outlive it
    game::Session session_;
};

/// A quiet game on the phone's controls over `dataDir`, with the chosen rig.
inline game::SessionOptions phoneOptions(const std::filesystem::path& dataDir, game::PhoneRig rig) {
    game::SessionOptions o;
    o.dataDir = dataDir;
    o.quietLog = true;
    o.phone = true;
    o.phoneRig = rig;
    return o;
}

/// A game started anew over one data folder as often as a test likes, to
/// see what lasts from one start to the next.
class RestartingSession {
public:
    RestartingSession() { start(); }
    /// A new start of the game over the same data folder (two frames in),
    /// played by the autoplay when asked.
    void start(bool autoplay = false) {
        session_.reset();
        game::SessionOptions o;
        o.dataDir = data_.path();
        o.quietLog = true;
        o.autoplay = autoplay;
        session_ = std::make_unique<game::Session>(o);
        frames(2);
    }
    game::Session& session() { return *session_; }
    eng::Scene& scene() { return session_->scene(); }
    void frames(int n) { stepFrames(*session_, n); }
    /// Runs a console line that must succeed, then `after` frames (one unless told).
    std::string run(const std::string& line, int after = 1) { return runLine(*session_, line, after); }

private:
    TempFolder data_;   // first: it outlives every session
    std::unique_ptr<game::Session> session_;
};

} // namespace testing_support
