#include "engine/input.hpp"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {
struct KeyName { Key key; const char* name; };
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
    {Key::BackQuote, "`"}, {Key::F1, "f1"}, {Key::F2, "f2"}, {Key::F3, "f3"}, {Key::F4, "f4"},
    {Key::F5, "f5"}, {Key::Mouse0, "mouse 0"}, {Key::Mouse1, "mouse 1"}, {Key::Mouse2, "mouse 2"},
};
}

Key keyFromName(const std::string& raw) {
    std::string n;
    for (char c : raw) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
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

void Input::setAxisOverride(const std::string& name, std::optional<float> v) {
    if (v) overrides_[name] = *v;
    else overrides_.erase(name);
}

void Input::beginFrame() {
    prev_ = held_;
    held_ = next_;
    pressed_ = pressLatch_;
    pressLatch_.fill(false);
    mouseDelta_ = mouseAccum_;
    mouseAccum_ = {0, 0};
    touches_ = nextTouches_;
    // A touch that ended or was cancelled is gone from the next frame; a
    // began or moved touch that is not fed again stays as stationary.
    nextTouches_.erase(std::remove_if(nextTouches_.begin(), nextTouches_.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }), nextTouches_.end());
    for (auto& t : nextTouches_) { t.phase = TouchPhase::Stationary; t.deltaPosition = {0, 0}; }
}

} // namespace eng
