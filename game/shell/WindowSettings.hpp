#pragma once
// The game's window on the sound and controls page: windowed, borderless or
// full screen, and the window's size. Each choice is stored under its own key
// at once; the window front end reads `stored` every frame and applies what
// changed, and so restores it at start. Headless runs store it and ignore it.
#include <array>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/prefs.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

enum class WindowMode { Windowed = 0, Borderless = 1, FullScreen = 2 };

struct WindowValues {
    WindowMode mode = WindowMode::Windowed;
    int width = 1280, height = 720;
    bool operator==(const WindowValues&) const = default;
};

class WindowSettings : public eng::BehaviourOf<WindowSettings> {
public:
    struct Size {
        int width, height;
    };
    /// The sizes the page offers, small to large.
    static constexpr std::array<Size, 3> kSizes{{{1280, 720}, {1600, 900}, {1920, 1080}}};
    static constexpr Size kSmallest{640, 360}, kLargest{7680, 4320};

    eng::Ref<eng::TextLabel> status;   ///< what is chosen now

    void onFrame() override;

    void klikJendela();        ///< windowed
    void klikTanpaBingkai();   ///< borderless, over the whole screen
    void klikLayarPenuh();     ///< full screen at the chosen size
    void klikUkuranKecil();    ///< the sizes of kSizes
    void klikUkuranSedang();
    void klikUkuranBesar();

    /// What the store holds, kept within the limits (the default when missing).
    static WindowValues stored(const eng::PreferenceStore& prefs);
    static void store(eng::PreferenceStore& prefs, const WindowValues& v);
    /// "Jendela, 1280 x 720" and the like.
    static std::string describe(const WindowValues& v);

private:
    void chooseMode(WindowMode mode);
    void chooseSize(const Size& size);
};

} // namespace game
