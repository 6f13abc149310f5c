#pragma once
// The hidden --smoke-test mode: a short script of SDL events (walk, take, put
// down, look, click, open and close the console, then close the window) pushed
// into the window's own event queue, and a check that each key reached the game.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace frontend {

class SmokeTest {
public:
    explicit SmokeTest(uint32_t windowId) : windowId_(windowId) {}

    /// Pushes the next event due by `seconds` of real time since the start (one a frame).
    void pushDueEvents(double seconds);
    /// Notes the scripted keys that the game's input holds this frame.
    void observe(const eng::Input& input);
    /// Every scripted key was seen held by the game.
    bool passed() const;
    /// One line: which keys reached the game, which did not.
    std::string report() const;

private:
    uint32_t windowId_;
    size_t next_ = 0;
    std::vector<eng::Key> seen_;
};

} // namespace frontend
