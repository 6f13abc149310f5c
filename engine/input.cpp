/*
 * Collects keys, mouse motion and touches between frames and hands them to the game as one steady
 * state per frame. What is fed gathers in next_, the latches and mouseAccum_; beginFrame moves it
 * into the members that queries read. Axis overrides, the screen size and the mouse position take
 * effect at once instead. frameState and restoreFrame copy the current frame out and back in, and
 * numbers from either route pass the same bounds.
 */
#include "engine/input.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace eng {

namespace {
struct KeyName { Key key; const char* name; };
// Names must be in lower case with spaces, because keyFromName brings its input to that form
// before comparing.
constexpr KeyName kNames[] = {
    {Key::A, "a"}, {Key::B, "b"}, {Key::C, "c"}, {Key::D, "d"}, {Key::E, "e"}, {Key::F, "f"},
    {Key::G, "g"}, {Key::H, "h"}, {Key::I, "i"}, {Key::J, "j"}, {Key::K, "k"}, {Key::L, "l"},
    {Key::M, "m"}, {Key::N, "n"}, {Key::O, "o"}, {Key::P, "p"}, {Key::Q, "q"}, {Key::R, "r"},
    {Key::S, "s"}, {Key::T, "t"}, {Key::U, "u"}, {Key::V, "v"}, {Key::W, "w"}, {Key::X, "x"},
    {Key::Y, "y"}, {Key::Z, "z"},
    {Key::Num0, "0"}, {Key::Num1, "1"}, {Key::Num2, "2"}, {Key::Num3, "3"}, {Key::Num4, "4"},
    {Key::Num5, "5"}, {Key::Num6, "6"}, {Key::Num7, "7"}, {Key::Num8, "8"}, {Key::Num9, "9"},
    {Key::Space, "space"}, {Key::Escape, "escape"}, {Key::Return, "return"}, {Key::Tab, "tab"},
    {Key::Backspace, "backspace"}, {Key::LeftShift, "left shift"}, {Key::RightShift, "right shift"},
    {Key::LeftControl, "left ctrl"}, {Key::RightControl, "right ctrl"}, {Key::LeftAlt, "left alt"},
    {Key::Up, "up"}, {Key::Down, "down"}, {Key::Left, "left"}, {Key::Right, "right"},
    {Key::Home, "home"},
    {Key::BackQuote, "`"}, {Key::F1, "f1"}, {Key::F2, "f2"}, {Key::F3, "f3"}, {Key::F4, "f4"},
    {Key::F5, "f5"}, {Key::Mouse0, "mouse 0"}, {Key::Mouse1, "mouse 1"}, {Key::Mouse2, "mouse 2"},
};

/// Axes by name with their limits: movement axes as the keys give them,
/// mouse motion up to a flick of ten thousand pixels in one frame.
struct AxisLimit { const char* name; float limit; };
// A name missing here cannot be overridden. X and Y have no key or mouse source in axis(), so they
// read 0 until an override is set.
constexpr AxisLimit kAxes[] = {{"Horizontal", 1}, {"Vertical", 1}, {"Mouse X", 1000}, {"Mouse Y", 1000},
                               {"X", 1000}, {"Y", 1000}};   // the touch layer's look axes
constexpr float kMaxPixels = 1e6f;   ///< positions and sizes on any screen

// NaN would pass through std::clamp unchanged, so anything not finite becomes 0 first.
float bounded(float v, float limit) { return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0.f; }
Vec2 bounded(Vec2 v, float limit) { return {bounded(v.x, limit), bounded(v.y, limit)}; }
} // namespace

Key keyFromName(const std::string& raw) {
    std::string n;
    for (char c : raw) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Done before the aliases are compared: Left_Shift becomes left shift, and LeftControl becomes
    // leftcontrol and then left ctrl.
    std::replace(n.begin(), n.end(), '_', ' ');
    if (n == "leftshift") n = "left shift";
    if (n == "leftcontrol" || n == "left control" || n == "leftctrl") n = "left ctrl";
    if (n == "mouse0") n = "mouse 0";
    if (n == "mouse1") n = "mouse 1";
    if (n == "mouse2") n = "mouse 2";
    if (n == "esc") n = "escape";
    for (auto& k : kNames)
        if (n == k.name) return k.key;
    return Key::None;
}

std::string keyName(Key key) {
    for (auto& k : kNames)
        if (k.key == key) return k.name;
    return "none";
}

float Input::axis(const std::string& name) const {
    // An override wins over the keys and the mouse for as long as it is set.
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    // Two keys for the same direction count once, and opposite directions cancel: D with Right
    // gives 1, D with A gives 0.
    if (name == "Horizontal")
        return std::clamp(float(held(Key::D) || held(Key::Right)) - float(held(Key::A) || held(Key::Left)), -1.f, 1.f);
    if (name == "Vertical")
        return std::clamp(float(held(Key::W) || held(Key::Up)) - float(held(Key::S) || held(Key::Down)), -1.f, 1.f);
    if (name == "Mouse X") return mouseDelta_.x;
    if (name == "Mouse Y") return mouseDelta_.y;
    return 0;
}

bool Input::button(const std::string& name) const { return name == "Jump" && held(Key::Space); }
bool Input::buttonPressed(const std::string& name) const { return name == "Jump" && pressed(Key::Space); }

std::optional<float> Input::axisLimit(const std::string& name) {
    for (auto& a : kAxes)
        if (name == a.name) return a.limit;
    return std::nullopt;
}

void Input::setAxisOverride(const std::string& name, std::optional<float> v) {
    auto limit = axisLimit(name);
    if (!limit) return;
    if (v) overrides_[name] = bounded(*v, *limit);
    else overrides_.erase(name);
}

void Input::addMouseMotion(float dx, float dy) {
    const float limit = *axisLimit("Mouse X");
    // The step is bounded before it is added, so a NaN step counts as 0 instead of wiping out the
    // motion gathered so far. The sum is bounded again: 900 and then 300 gives 1000.
    mouseAccum_ = bounded(mouseAccum_ + bounded(Vec2(dx, dy), limit), limit);
}

void Input::setTouches(std::vector<Touch> t) {
    for (auto& touch : t) {
        touch.position = bounded(touch.position, kMaxPixels);
        touch.deltaPosition = bounded(touch.deltaPosition, kMaxPixels);
    }
    nextTouches_ = std::move(t);
}

// Zero, negative and non-finite sizes all end up as 1: bounded turns NaN into 0, and the clamp
// lifts it.
void Input::setScreenSize(Vec2 s) {
    // A screen is at least a pixel wide: behaviours divide by its size.
    screen_ = {std::clamp(bounded(s.x, kMaxPixels), 1.f, kMaxPixels), std::clamp(bounded(s.y, kMaxPixels), 1.f, kMaxPixels)};
}

void Input::setMousePosition(Vec2 p) { mousePos_ = bounded(p, kMaxPixels); }

std::array<Key, Input::kKeys> Input::identityMap() {
    std::array<Key, kKeys> map{};
    for (size_t i = 0; i < kKeys; ++i) map[i] = static_cast<Key>(i);
    return map;
}

void Input::feedKey(Key physical, bool down) {
    if (physical == Key::None || physical == Key::Count) return;
    // Remembers the first key to go down since the last frame, before mapping. It must come before
    // setHeld, as it reads next_ to tell a new press from a repeat of a key already down.
    if (down && physicalLatch_ == Key::None && !next_[idx(keyMap_[idx(physical)])]) physicalLatch_ = physical;
    const Key logical = keyMap_[idx(physical)];
    if (logical != Key::None) setHeld(logical, down);
}

void Input::setKeyMap(const std::array<Key, kKeys>& map) {
    // Setting the same map again must not let go of the keys being held.
    if (map == keyMap_) return;
    keyMap_ = map;
    // A key held across the change would send its release to the new logical key. If W meant Up
    // and now means Down, letting go of W would release Down and leave Up held.
    releaseAll();
}

void Input::beginFrame() {
    physicalPress_ = physicalLatch_;
    physicalLatch_ = Key::None;
    // Must precede the next line, or the previous and the current state would be the same.
    prev_ = held_;
    held_ = next_;
    pressed_ = pressLatch_;
    // Cleared once handed over, so a latched press is reported in one frame only.
    pressLatch_.fill(false);
    mouseDelta_ = mouseAccum_;
    mouseAccum_ = {0, 0};
    // Copied before the phases change below, so this frame still sees touches as they were fed,
    // including ended ones.
    touches_ = nextTouches_;
    // A touch that ended or was cancelled is gone from the next frame; a
    // began or moved touch that is not fed again stays as stationary.
    nextTouches_.erase(std::remove_if(nextTouches_.begin(), nextTouches_.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }), nextTouches_.end());
    for (auto& t : nextTouches_) { t.phase = TouchPhase::Stationary; t.deltaPosition = {0, 0}; }
}

InputFrame Input::frameState() const {
    // Filled by position, so the order must match the fields of InputFrame.
    return {held_, pressed_, physicalPress_, mouseDelta_, touches_, overrides_, screen_, mousePos_};
}

// Overwrites the current frame, not the input being gathered. It has to come after beginFrame,
// which would otherwise replace the restored keys, mouse motion and touches.
void Input::restoreFrame(const InputFrame& f) {
    // Through the same bounds as what a front end feeds: a hostile recording
    // puts no NaN into the world either.
    held_ = f.held;
    pressed_ = f.pressed;
    physicalPress_ = f.physicalPress;
    mouseDelta_ = bounded(f.mouseDelta, *axisLimit("Mouse X"));
    touches_ = f.touches;
    for (auto& touch : touches_) {
        touch.position = bounded(touch.position, kMaxPixels);
        touch.deltaPosition = bounded(touch.deltaPosition, kMaxPixels);
    }
    // Emptied first, so an override absent from the recorded frame does not linger. Unknown axis
    // names are then dropped by setAxisOverride.
    overrides_.clear();
    for (const auto& [name, v] : f.overrides) setAxisOverride(name, v);
    setScreenSize(f.screen);
    setMousePosition(f.mousePosition);
}

} // namespace eng
