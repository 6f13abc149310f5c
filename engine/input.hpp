#pragma once
// Input state, polled once per frame: keys and mouse buttons held or newly
// pressed, named axes, touches and the screen size. A front end (the window)
// or a test feeds it; behaviours only read it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace eng {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Escape, Return, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    LeftAlt, Up, Down, Left, Right, Home, BackQuote, F1, F2, F3, F4, F5,
    Mouse0, Mouse1, Mouse2,
    Count
};

/// "e", "space", "left ctrl", "mouse 0"...; Key::None if unknown.
Key keyFromName(const std::string& name);
std::string keyName(Key k);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

/// Everything behaviours can read of one frame's input: what a recording
/// keeps per frame and a replay puts back.
struct InputFrame {
    std::array<bool, kKeyCount> held{}, pressed{};
    Key physicalPress = Key::None;
    Vec2 mouseDelta{0, 0};
    std::vector<Touch> touches;
    std::map<std::string, float> overrides;
    Vec2 screen{1280, 720}, mousePosition{640, 360};
    bool operator==(const InputFrame&) const = default;
};

class Input {
public:
    // --- what behaviours read ------------------------------------------------
    bool held(Key k) const { return held_[idx(k)]; }
    /// Went down since the previous frame, even when it was let go again
    /// before this frame (a tap shorter than a frame still counts once).
    bool pressed(Key k) const { return pressed_[idx(k)]; }
    bool released(Key k) const { return !held_[idx(k)] && prev_[idx(k)]; }
    /// "Horizontal", "Vertical" (-1..1, from the movement keys and arrows, or
    /// as set), "Mouse X", "Mouse Y" (this frame's mouse motion).
    float axis(const std::string& name) const;
    /// "Jump" (Space).
    bool button(const std::string& name) const;
    bool buttonPressed(const std::string& name) const;
    const std::vector<Touch>& touches() const { return touches_; }
    Vec2 screenSize() const { return screen_; }
    Vec2 mousePosition() const { return mousePos_; }

    /// The largest magnitude an axis takes, or nothing for an unknown axis.
    static std::optional<float> axisLimit(const std::string& name);

    // --- what a front end or a test feeds ------------------------------------
    // Everything fed is kept finite and within bounds, so no input can put a
    // NaN or an infinity into the world.
    void setHeld(Key k, bool down) {
        if (down && !next_[idx(k)]) pressLatch_[idx(k)] = true;
        next_[idx(k)] = down;
    }
    /// A key as the player's device gives it: through the key map (see
    /// KeyBindings) to the key the game reads. A key mapped to none is ignored.
    void feedKey(Key physical, bool down);
    /// Which physical key each key the game reads comes from (identity until
    /// set). Changing it lets go of every key, so none is left held.
    void setKeyMap(const std::array<Key, static_cast<size_t>(Key::Count)>& map);
    /// The physical key pressed first since the previous frame, before the key
    /// map (for a page that waits for a key to bind), or Key::None.
    Key physicalPress() const { return physicalPress_; }
    void addMouseMotion(float dx, float dy);
    /// Overrides an axis until cleared (an on-screen joystick, a test); the
    /// value is held within the axis's limit. Unknown axes are ignored.
    void setAxisOverride(const std::string& name, std::optional<float> v);
    void setTouches(std::vector<Touch> t);
    void setScreenSize(Vec2 s);
    void setMousePosition(Vec2 p);
    /// Releases every key and button.
    void releaseAll() { next_.fill(false); }

    /// Makes what was fed the state of the new frame (the scene calls this).
    void beginFrame();
    /// This frame's state as behaviours read it.
    InputFrame frameState() const;
    /// Replaces this frame's state (a replay, right after beginFrame); what
    /// was fed for the next frame stays.
    void restoreFrame(const InputFrame& f);

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = kKeyCount;
    std::array<bool, kKeys> held_{}, prev_{}, next_{}, pressed_{}, pressLatch_{};
    std::array<Key, kKeys> keyMap_ = identityMap();
    Key physicalPress_ = Key::None, physicalLatch_ = Key::None;
    static std::array<Key, kKeys> identityMap();
    Vec2 mouseAccum_{0, 0}, mouseDelta_{0, 0};
    Vec2 screen_{1280, 720}, mousePos_{640, 360};
    std::map<std::string, float> overrides_;
    std::vector<Touch> touches_, nextTouches_;
};

} // namespace eng
