#pragma once
// A watcher of the frame, set on the scene: a recorder notes each frame's
// input and duration, a replay gives them back.
#include <cstdint>

namespace eng {

class Input;

class FrameTap {
public:
    virtual ~FrameTap() = default;
    /// The frame's input has been read; returns the frame's real duration in
    /// ticks (a recorder gives `realTicks` back, a replay its own).
    virtual int64_t frameStarts(int64_t realTicks, Input& input) = 0;
    /// The frame has ended (after its destruction step).
    virtual void frameEnded() = 0;
};

} // namespace eng
