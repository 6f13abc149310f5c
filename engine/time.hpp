#pragma once
// Game time in integer ticks (microseconds), so that summed frame steps land
// exactly: a wait of 4.5 s ends on the frame that reaches 4.5 s.
#include <cmath>
#include <cstdint>

namespace eng {

constexpr int64_t kTicksPerSecond = 1000000;
inline int64_t secondsToTicks(double s) { return static_cast<int64_t>(std::llround(s * kTicksPerSecond)); }
inline double ticksToSeconds(int64_t t) { return static_cast<double>(t) / kTicksPerSecond; }

class Time {
public:
    /// Scaled duration of the current frame, in seconds.
    float deltaTime() const { return static_cast<float>(ticksToSeconds(frameTicks_)); }
    /// Unscaled duration of the current frame, in seconds.
    float unscaledDeltaTime() const { return static_cast<float>(ticksToSeconds(realFrameTicks_)); }
    /// Game time since the scene began, in seconds.
    double time() const { return ticksToSeconds(now_); }
    int64_t nowTicks() const { return now_; }
    /// Real (unscaled) time since the scene began, in seconds.
    double realTime() const { return ticksToSeconds(realNow_); }
    int64_t frameCount() const { return frames_; }
    /// How many of the last frames deltaTimeOfFrame still knows, this one included.
    static constexpr int64_t kRecentFrames = 8;
    /// deltaTime() as it read in the frame of that count, one of the last
    /// kRecentFrames (for a step that rested through them).
    float deltaTimeOfFrame(int64_t frame) const {
        return static_cast<float>(ticksToSeconds(recentTicks_[static_cast<size_t>(frame % kRecentFrames)]));
    }

    /// 0 stops game time, waits, delayed calls and physics; 1 is normal.
    float timeScale = 1.0f;

    float fixedDeltaTime() const { return static_cast<float>(ticksToSeconds(fixedTicks_)); }
    int64_t fixedTicks() const { return fixedTicks_; }
    void setFixedDeltaTime(float seconds) { fixedTicks_ = secondsToTicks(seconds) > 0 ? secondsToTicks(seconds) : 1; }
    /// True while the physics-step behaviours run: deltaTime is the fixed step.
    bool inPhysicsStep() const { return inPhysics_; }

private:
    friend class Scene;
    int64_t now_ = 0, realNow_ = 0, frameTicks_ = 0, realFrameTicks_ = 0, physicsNow_ = 0;
    int64_t fixedTicks_ = 20000;
    int64_t frames_ = 0;
    int64_t recentTicks_[kRecentFrames] = {};   ///< the scaled ticks of the last frames, by frame count
    int64_t savedFrameTicks_ = 0;
    bool inPhysics_ = false;
};

} // namespace eng
