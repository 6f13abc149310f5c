#pragma once
// The desktop controls' key bindings: every action one key of the player's
// choosing, a key held by another action refused (and said why), a reset to
// the defaults. Kept under its own preference key, restored at start and
// handed to the input as its key map, so each read of a key stays as it is.
// The page's row buttons (KeyBindButton) start waiting for the next key.
#include <string>

#include "engine/behaviour.hpp"
#include "engine/key_bindings.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/ui.hpp"

namespace game {

class KeyBindingSettings : public eng::BehaviourOf<KeyBindingSettings> {
public:
    eng::Ref<eng::SceneObject> page;      ///< the key page
    eng::Ref<eng::TextLabel> status;      ///< what the last choice did

    KeyBindingSettings();
    void onCreate() override;
    void onFrame() override;

    void buka();
    void tutup();
    void resetTombol();   ///< every action back on its default key

    /// Waits for the next key pressed and binds it to `action`.
    void listen(const std::string& action);
    const std::string& listening() const { return listening_; }
    /// Binds, stores and applies at once; the refusal, or empty.
    std::string bind(const std::string& action, eng::Key key);
    const eng::KeyBindings& bindings() const { return bindings_; }

    /// How a key reads to the player ("E", "Klik kiri", "Left Ctrl").
    static std::string keyLabel(eng::Key key);
    /// The game's desktop actions, as they ship.
    static std::vector<eng::KeyAction> desktopActions();

private:
    void apply();
    eng::KeyBindings bindings_;
    std::string listening_;
    bool armed_ = false;   ///< the press that opened the wait is not the new key
};

/// A row of the key page: its action's name and bound key; a press waits for a new key.
class KeyBindButton : public eng::BehaviourOf<KeyBindButton> {
public:
    std::string action;
    eng::Ref<KeyBindingSettings> settings;

    void onFrame() override;
    void dengar();
};

} // namespace game
