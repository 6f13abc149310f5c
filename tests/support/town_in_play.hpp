#pragma once
// A fixture for tests that drive the whole town in play: the session is
// started, Play is pressed, and the sound and message logs start empty.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "tests/support/test_session.hpp"

namespace testing_support {

class TownInPlay : public ::testing::Test, protected TestSession {
protected:
    explicit TownInPlay(uint64_t seed) : TestSession(seed) {}
    void SetUp() override {
        frames(2);
        ASSERT_TRUE(console("press TombolPlay").ok);
        frames(2);
        console("sounds");
        console("notifs");
    }
    eng::Console::Result console(const std::string& line) { return session().console().execute(line); }
    std::string sounds() { return console("sounds").text; }
    std::string notifs() { return console("notifs").text; }
    void place(eng::Vec3 p) {
        console("player pos " + eng::plainDecimal(p.x) + " " + eng::plainDecimal(p.y) + " " + eng::plainDecimal(p.z));
    }
    /// Holds a key for `n` frames, then one frame let go.
    void hold(eng::Key k, int n) {
        scene().input().setHeld(k, true);
        frames(n);
        scene().input().setHeld(k, false);
        frames(1);
    }
};

} // namespace testing_support
