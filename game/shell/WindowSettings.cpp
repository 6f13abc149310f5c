/*
 * Keeps the window choice in the preference store and nowhere else. Each click reads the stored
 * values, changes the mode or the size and writes all three back, while onFrame reads them again
 * for the label, so the click handlers never update the text themselves.
 */
#include "game/shell/WindowSettings.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<WindowSettings>(
    "WindowSettings",
    {LAPAK_OP(WindowSettings, klikJendela), LAPAK_OP(WindowSettings, klikTanpaBingkai),
     LAPAK_OP(WindowSettings, klikLayarPenuh), LAPAK_OP(WindowSettings, klikUkuranKecil),
     LAPAK_OP(WindowSettings, klikUkuranSedang), LAPAK_OP(WindowSettings, klikUkuranBesar)});

namespace {
// Indexed by the value of WindowMode, so the order here must match the enum.
constexpr const char* kModeNames[] = {"Jendela", "Tanpa Bingkai", "Layar Penuh"};
}

WindowValues WindowSettings::stored(const eng::PreferenceStore& prefs) {
    WindowValues v;
    const int mode = prefs.getInt(keys::modeLayar);
    // A number outside 0 to 2 is not cast: a stored 3 leaves the mode at Windowed.
    if (mode >= 0 && mode <= static_cast<int>(WindowMode::FullScreen)) v.mode = static_cast<WindowMode>(mode);
    // The key is tested first so that a missing width keeps the default 1280. Width and height are
    // limited separately: a stored 100 x 5000 becomes 640 x 4320.
    if (prefs.has(keys::lebarLayar)) v.width = std::clamp(prefs.getInt(keys::lebarLayar), kSmallest.width, kLargest.width);
    if (prefs.has(keys::tinggiLayar))
        v.height = std::clamp(prefs.getInt(keys::tinggiLayar), kSmallest.height, kLargest.height);
    return v;
}

void WindowSettings::store(eng::PreferenceStore& prefs, const WindowValues& v) {
    prefs.setInt(keys::modeLayar, static_cast<int>(v.mode));
    prefs.setInt(keys::lebarLayar, v.width);
    prefs.setInt(keys::tinggiLayar, v.height);
}

std::string WindowSettings::describe(const WindowValues& v) {
    // The mode is used as an index unchecked, so `v` must hold a valid one, as values from
    // `stored` do.
    return std::string(kModeNames[static_cast<int>(v.mode)]) + ", " + std::to_string(v.width) + " x " +
           std::to_string(v.height);
}

void WindowSettings::onFrame() {
    if (status) status->text = "Layar: " + describe(stored(prefs()));
}

void WindowSettings::klikJendela() { chooseMode(WindowMode::Windowed); }
void WindowSettings::klikTanpaBingkai() { chooseMode(WindowMode::Borderless); }
void WindowSettings::klikLayarPenuh() { chooseMode(WindowMode::FullScreen); }
void WindowSettings::klikUkuranKecil() { chooseSize(kSizes[0]); }
void WindowSettings::klikUkuranSedang() { chooseSize(kSizes[1]); }
void WindowSettings::klikUkuranBesar() { chooseSize(kSizes[2]); }

void WindowSettings::chooseMode(WindowMode mode) {
    // Starting from the stored values keeps the chosen size when only the mode changes.
    WindowValues v = stored(prefs());
    v.mode = mode;
    store(prefs(), v);
}

void WindowSettings::chooseSize(const Size& size) {
    WindowValues v = stored(prefs());
    v.width = size.width;
    v.height = size.height;
    store(prefs(), v);
}

} // namespace game
