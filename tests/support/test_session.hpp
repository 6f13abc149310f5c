#pragma once
// A whole running game for tests: the town in a session over a temporary
// data folder, quiet, with a chosen seed and optionally the autoplay.
#include <cstdint>

#include "game/session.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

class TestSession {
public:
    explicit TestSession(uint64_t seed = 1, bool autoplay = false) : session_(options(seed, autoplay)) {}
    game::Session& operator*() { return session_; }
    game::Session* operator->() { return &session_; }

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

} // namespace testing_support
