#pragma once
// The hidden --smoke-test mode on the phone's controls: a walk drag on the
// left half and a look drag on the right half pushed as SDL finger events,
// then the window closes, one event a frame; it checks that both fingers reached the game and
// that the touch look layer turned the look drag into the axis "X".
#include <cstdint>
#include <string>

#include "engine/input.hpp"

namespace frontend {

class PhoneSmokeTest {
public:
    explicit PhoneSmokeTest(uint32_t windowId) : windowId_(windowId) {}

    /// Pushes the script's next event, one a frame after a few frames of warm-up.
    void pushNextEvent();
    void observe(const eng::Input& input);
    bool passed() const { return walkSeen_ && lookSeen_ && lookAxisSeen_; }
    std::string report() const;

private:
    uint32_t windowId_;
    size_t next_ = 0;
    int frames_ = 0;
    bool walkSeen_ = false, lookSeen_ = false, lookAxisSeen_ = false;
};

} // namespace frontend
