#pragma once
// Timed sequences: C++20 coroutines that wait game time or one frame between
// steps. A sequence belongs to the behaviour that started it and ends for good
// when that behaviour's object is hidden or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

/// What a suspended sequence waits for.
struct SequenceWait {
    enum Kind { None, Seconds, Frame } kind = None;
    int64_t ticks = 0;   ///< for Seconds: the wait in game-time ticks
};

class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(h_, {}); }

private:
    void reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

/// co_await waitSeconds(2.5f): resumes on the first frame whose game time has
/// reached the start time plus the wait.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
/// co_await nextFrame(): resumes in the next frame's sequence step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = {SequenceWait::Frame, 0}; }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float s) { return {s}; }
inline NextFrame nextFrame() { return {}; }

/// Names a running sequence so that its behaviour can stop it; 0 is none.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

} // namespace eng
