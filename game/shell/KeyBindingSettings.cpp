/*
 * Rebinds desktop keys by waiting for the player to press a new one. A button hands its action id
 * to listen; the settings' onFrame then waits for a physical press and passes it to bind, which on
 * success stores the whole table as text and gives the input its new key map. The saved table is
 * loaded and applied at creation. Buttons keep no key of their own and rebuild their label every
 * frame from the settings.
 */
#include "game/shell/KeyBindingSettings.hpp"

#include <cctype>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<KeyBindingSettings>(
    "KeyBindingSettings", {LAPAK_OP(KeyBindingSettings, buka), LAPAK_OP(KeyBindingSettings, tutup),
                           LAPAK_OP(KeyBindingSettings, resetTombol)});
static const bool registeredButton =
    eng::registerBehaviour<KeyBindButton>("KeyBindButton", {LAPAK_OP(KeyBindButton, dengar)});

// The first field is the id that KeyBindButton compares with its action, so renaming one here
// means renaming it in the buttons too.
std::vector<eng::KeyAction> KeyBindingSettings::desktopActions() {
    using eng::Key;
    return {
        {"maju", "jalan maju", Key::W},          {"mundur", "jalan mundur", Key::S},
        {"kiri", "jalan ke kiri", Key::A},       {"kanan", "jalan ke kanan", Key::D},
        {"lari", "lari", Key::LeftShift},        {"lompat", "lompat", Key::Space},
        {"tangan", "ambil ke tangan", Key::Mouse0}, {"ambil", "ambil untuk dipasang", Key::E},
        {"taruh", "taruh", Key::Q},              {"lempar", "lempar", Key::Mouse1},
        {"putar", "putar saat memasang", Key::R}, {"luruskan", "luruskan barang", Key::LeftControl},
        {"balik", "balik barang", Key::X},       {"kursor", "lepas atau kunci kursor", Key::Escape},
        {"pengaturan", "pengaturan", Key::P},
    };
}

std::string KeyBindingSettings::keyLabel(eng::Key key) {
    switch (key) {
        case eng::Key::Mouse0: return "Klik kiri";
        case eng::Key::Mouse1: return "Klik kanan";
        case eng::Key::Mouse2: return "Klik tengah";
        default: break;
    }
    std::string name = eng::keyName(key);
    bool start = true;
    // Raises the first letter and each letter after a space, so "left shift" would become "Left
    // Shift". The cast to unsigned char is needed because toupper is undefined for negative
    // values.
    for (char& c : name) {
        if (start) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
    return name;
}

KeyBindingSettings::KeyBindingSettings() : bindings_(desktopActions()) {}

void KeyBindingSettings::onCreate() {
    bindings_.load(prefs().getString(keys::tombolKunci));
    apply();
}

void KeyBindingSettings::apply() { input().setKeyMap(bindings_.keyMap()); }

void KeyBindingSettings::onFrame() {
    if (listening_.empty()) return;
    if (page && !page->activeInHierarchy()) {
        listening_.clear();   // the page was shut while waiting
        return;
    }
    // Lets one frame pass after listen, so that the click that pressed the button is not itself
    // taken as the new key; mouse buttons can be bound as well.
    if (!armed_) {
        armed_ = true;
        return;
    }
    const eng::Key key = input().physicalPress();
    if (key == eng::Key::None) return;
    // Copied before the clear because bind still needs the id. Listening ends even when the key is
    // refused, so the player has to press the button again.
    const std::string action = listening_;
    listening_.clear();
    const std::string refused = bind(action, key);
    if (status) status->text = refused.empty() ? "" : "Tombol " + keyLabel(key) + " sudah dipakai untuk " +
                                                          bindings_.actionOn(key)->label;
}

// Saves and applies only once the table has accepted the key, so a refusal changes neither the
// store nor the live key map. An empty result means success.
std::string KeyBindingSettings::bind(const std::string& action, eng::Key key) {
    std::string refused = bindings_.bind(action, key);
    if (!refused.empty()) return refused;
    prefs().setString(keys::tombolKunci, bindings_.serialize());
    apply();
    return "";
}

// A second call while one is waiting replaces the action and restarts the one-frame wait.
void KeyBindingSettings::listen(const std::string& action) {
    listening_ = action;
    armed_ = false;
    if (status) status->text = "Tekan tombol baru...";
}

void KeyBindingSettings::buka() {
    if (page) page->setActive(true);
}

void KeyBindingSettings::tutup() {
    listening_.clear();
    if (page) page->setActive(false);
}

void KeyBindingSettings::resetTombol() {
    bindings_.resetToDefaults();
    // Stores the defaults as a full table, replacing the saved one, so the next start loads them
    // too.
    prefs().setString(keys::tombolKunci, bindings_.serialize());
    apply();
    if (status) status->text = "";
}

void KeyBindButton::onFrame() {
    auto* b = object()->get<eng::Button>();
    if (!b || !settings) return;
    std::string label;
    for (const auto& a : settings->bindings().actions())
        if (a.id == action) label = a.label;
    b->label = label + ": " +
               (settings->listening() == action ? "..." : KeyBindingSettings::keyLabel(settings->bindings().keyOf(action)));
}

void KeyBindButton::dengar() {
    if (settings) settings->listen(action);
}

} // namespace game
