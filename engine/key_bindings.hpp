#pragma once
// Rebindable actions: each action the game reads through a key has a default
// key and one key of the player's choosing. The table turns into the input's
// key map (physical key to the key the game reads), so the game's reads stay
// as they are. A key bound to one action cannot be bound to another; a key
// an action gave up no longer drives it.
#include <array>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace eng {

struct KeyAction {
    std::string id;      ///< stable name, as stored
    std::string label;   ///< what the player reads
    Key defaultKey;      ///< the key the game reads for it
};

class KeyBindings {
public:
    using KeyMap = std::array<Key, static_cast<size_t>(Key::Count)>;

    explicit KeyBindings(std::vector<KeyAction> actions);

    const std::vector<KeyAction>& actions() const { return actions_; }
    /// The key bound to `id`, or Key::None for an unknown action.
    Key keyOf(const std::string& id) const;
    /// The action `key` is bound to, or nullptr.
    const KeyAction* actionOn(Key key) const;
    /// Binds `key` to `id`. Returns why it was refused (an unknown action, no
    /// key, a key another action holds), or the empty text when bound.
    std::string bind(const std::string& id, Key key);
    void resetToDefaults();
    bool atDefaults() const;

    /// The input's key map: each bound key reads as its action's default key;
    /// a default key that is no longer bound to its action reads as nothing,
    /// unless it is bound to another action.
    KeyMap keyMap() const;

    /// "id=key;id=key" of the keys off their default, and back. Unknown
    /// actions, unknown keys and conflicting entries are skipped.
    std::string serialize() const;
    void load(const std::string& text);

private:
    std::vector<KeyAction> actions_;
    std::vector<Key> bound_;
};

} // namespace eng
