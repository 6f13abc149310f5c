/*
 * Translates SDL events into the engine's input state. handle takes one event at a time: keys and
 * buttons go through the lookup functions, mouse motion is passed on at once, and finger events
 * collect in fingers_ until finishFrame hands them over as one list. The size from setScreenSize
 * is used to flip y and scale touches, so it has to be current before events arrive.
 * CursorFollower works the other way, applying the engine's cursor state to SDL.
 */
#include "app/window/input_feed.hpp"

#include <algorithm>

#include <SDL_mouse.h>

namespace frontend {

namespace {
struct KeyBinding {
    SDL_Scancode code;
    eng::Key key;
};

// Physical keys, so that WASD stays under the left hand on every layout.
constexpr KeyBinding kKeys[] = {
    {SDL_SCANCODE_A, eng::Key::A}, {SDL_SCANCODE_B, eng::Key::B}, {SDL_SCANCODE_C, eng::Key::C},
    {SDL_SCANCODE_D, eng::Key::D}, {SDL_SCANCODE_E, eng::Key::E}, {SDL_SCANCODE_F, eng::Key::F},
    {SDL_SCANCODE_G, eng::Key::G}, {SDL_SCANCODE_H, eng::Key::H}, {SDL_SCANCODE_I, eng::Key::I},
    {SDL_SCANCODE_J, eng::Key::J}, {SDL_SCANCODE_K, eng::Key::K}, {SDL_SCANCODE_L, eng::Key::L},
    {SDL_SCANCODE_M, eng::Key::M}, {SDL_SCANCODE_N, eng::Key::N}, {SDL_SCANCODE_O, eng::Key::O},
    {SDL_SCANCODE_P, eng::Key::P}, {SDL_SCANCODE_Q, eng::Key::Q}, {SDL_SCANCODE_R, eng::Key::R},
    {SDL_SCANCODE_S, eng::Key::S}, {SDL_SCANCODE_T, eng::Key::T}, {SDL_SCANCODE_U, eng::Key::U},
    {SDL_SCANCODE_V, eng::Key::V}, {SDL_SCANCODE_W, eng::Key::W}, {SDL_SCANCODE_X, eng::Key::X},
    {SDL_SCANCODE_Y, eng::Key::Y}, {SDL_SCANCODE_Z, eng::Key::Z},
    {SDL_SCANCODE_0, eng::Key::Num0}, {SDL_SCANCODE_1, eng::Key::Num1}, {SDL_SCANCODE_2, eng::Key::Num2},
    {SDL_SCANCODE_3, eng::Key::Num3}, {SDL_SCANCODE_4, eng::Key::Num4}, {SDL_SCANCODE_5, eng::Key::Num5},
    {SDL_SCANCODE_6, eng::Key::Num6}, {SDL_SCANCODE_7, eng::Key::Num7}, {SDL_SCANCODE_8, eng::Key::Num8},
    {SDL_SCANCODE_9, eng::Key::Num9},
    {SDL_SCANCODE_SPACE, eng::Key::Space}, {SDL_SCANCODE_ESCAPE, eng::Key::Escape},
    {SDL_SCANCODE_RETURN, eng::Key::Return}, {SDL_SCANCODE_KP_ENTER, eng::Key::Return},
    {SDL_SCANCODE_TAB, eng::Key::Tab}, {SDL_SCANCODE_BACKSPACE, eng::Key::Backspace},
    {SDL_SCANCODE_LSHIFT, eng::Key::LeftShift}, {SDL_SCANCODE_RSHIFT, eng::Key::RightShift},
    {SDL_SCANCODE_LCTRL, eng::Key::LeftControl}, {SDL_SCANCODE_RCTRL, eng::Key::RightControl},
    {SDL_SCANCODE_LALT, eng::Key::LeftAlt},
    {SDL_SCANCODE_UP, eng::Key::Up}, {SDL_SCANCODE_DOWN, eng::Key::Down},
    {SDL_SCANCODE_LEFT, eng::Key::Left}, {SDL_SCANCODE_RIGHT, eng::Key::Right}, {SDL_SCANCODE_HOME, eng::Key::Home},
    {SDL_SCANCODE_GRAVE, eng::Key::BackQuote},
    {SDL_SCANCODE_F1, eng::Key::F1}, {SDL_SCANCODE_F2, eng::Key::F2}, {SDL_SCANCODE_F3, eng::Key::F3},
    {SDL_SCANCODE_F4, eng::Key::F4}, {SDL_SCANCODE_F5, eng::Key::F5},
};
} // namespace

// Searches the table from the top. Two scancodes may give the same engine key, as Return and
// keypad Enter do, while anything unlisted gives None, which handle drops.
eng::Key keyForScancode(SDL_Scancode code) {
    for (const auto& b : kKeys)
        if (b.code == code) return b.key;
    return eng::Key::None;
}

eng::Key keyForMouseButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return eng::Key::Mouse0;
        case SDL_BUTTON_RIGHT: return eng::Key::Mouse1;
        case SDL_BUTTON_MIDDLE: return eng::Key::Mouse2;
        default: return eng::Key::None;
    }
}

void InputFeed::handle(const SDL_Event& e, Capture capture, bool mouseLook) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const eng::Key k = keyForScancode(e.key.keysym.scancode);
            // Auto-repeat arrives as further SDL_KEYDOWN events with repeat set; the test below
            // drops them, so a held key is fed once.
            const bool down = e.type == SDL_KEYDOWN;
            // A release always passes, so that no key stays stuck behind the interface.
            if (k != eng::Key::None && !e.key.repeat && (!down || !capture.keyboard)) input_.feedKey(k, down);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const eng::Key k = keyForMouseButton(e.button.button);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Same rule as for keys: capture blocks the press only, so a button pressed in the
            // game and let go over a widget is still released.
            if (k != eng::Key::None && (!down || !capture.mouse)) input_.feedKey(k, down);
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL counts y from the top: with a height of 720, y = 20 becomes 700. The position is
            // updated even without mouseLook, which gates only the axes.
            input_.setMousePosition({static_cast<float>(e.motion.x), static_cast<float>(height_ - e.motion.y)});
            // Screen y grows downwards; "Mouse Y" grows as the mouse moves up.
            if (mouseLook)
                input_.addMouseMotion(e.motion.xrel * kMouseAxisPerPixel, -e.motion.yrel * kMouseAxisPerPixel);
            break;
        case SDL_FINGERDOWN: touch(e.tfinger, eng::TouchPhase::Began); break;
        case SDL_FINGERMOTION: touch(e.tfinger, eng::TouchPhase::Moved); break;
        case SDL_FINGERUP: touch(e.tfinger, eng::TouchPhase::Ended); break;
        case SDL_WINDOWEVENT:
            // Keys let go while the window had no focus would stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
            break;
        default: break;
    }
}

void InputFeed::touch(const SDL_TouchFingerEvent& e, eng::TouchPhase phase) {
    // SDL gives finger coordinates as fractions of the window, 0 to 1: at 1280 x 720, (0.25, 0.25)
    // becomes (320, 540).
    const eng::Vec2 pos{e.x * width_, (1.0f - e.y) * height_};
    const eng::Vec2 delta{e.dx * width_, -e.dy * height_};
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == e.fingerId; });
    if (it == fingers_.end()) {
        if (phase != eng::TouchPhase::Began) return;   // a finger that began outside the window
        // Finger ids are small numbers, the lowest free one first.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.fingerId == id; })) ++id;
        fingers_.push_back({e.fingerId, eng::Touch{id, pos, {0, 0}, phase}});
    } else {
        eng::Touch& t = it->touch;
        t.position = pos;
        // Several motions can arrive in one frame: the position is the latest, the delta their
        // sum, so steps of 3 and 4 pixels report 7.
        t.deltaPosition += delta;
        // A touch that began this frame is still reported as began when it also moved.
        if (!(phase == eng::TouchPhase::Moved && t.phase == eng::TouchPhase::Began)) t.phase = phase;
    }
    touchesChanged_ = true;
}

// The order matters: the list goes out with its phases intact, then ended fingers are removed,
// having been reported once, and the rest are reset as the starting point for the next frame's
// events.
void InputFeed::finishFrame() {
    if (!touchesChanged_) return;   // the engine keeps untouched fingers as stationary
    std::vector<eng::Touch> touches;
    for (const auto& f : fingers_) touches.push_back(f.touch);
    input_.setTouches(std::move(touches));
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) {
        return f.touch.phase == eng::TouchPhase::Ended || f.touch.phase == eng::TouchPhase::Canceled;
    }), fingers_.end());
    for (auto& f : fingers_) {
        f.touch.phase = eng::TouchPhase::Stationary;
        f.touch.deltaPosition = {0, 0};
    }
    touchesChanged_ = false;
}

void InputFeed::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
    input_.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

// Lock wins over visibility: a locked cursor is hidden even when visible is true. forceFree
// overrides both and gives an unlocked, shown cursor.
void CursorFollower::apply(bool locked, bool visible, bool forceFree) {
    const int lock = locked && !forceFree;
    const int show = (visible || forceFree) && !lock;
    // The fields start at -1, which equals neither 0 nor 1, so the first call sets both SDL
    // states; later calls reach SDL only on a change.
    if (lock != locked_) SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
    if (show != visible_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    locked_ = lock;
    visible_ = show;
}

} // namespace frontend
