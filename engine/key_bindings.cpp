/*
 * Keeps one bound key per action, in an array that runs parallel to the action list, and turns the
 * two into a key map or a text. Loading a text starts from the defaults and passes its entries
 * through the same conflict check as a single bind. The key map is returned by value, so one taken
 * earlier does not follow later binds.
 */
#include "engine/key_bindings.hpp"

#include <sstream>

namespace eng {

KeyBindings::KeyBindings(std::vector<KeyAction> actions) : actions_(std::move(actions)) { resetToDefaults(); }

Key KeyBindings::keyOf(const std::string& id) const {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].id == id) return bound_[i];
    return Key::None;
}

const KeyAction* KeyBindings::actionOn(Key key) const {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (bound_[i] == key) return &actions_[i];
    return nullptr;
}

std::string KeyBindings::bind(const std::string& id, Key key) {
    size_t at = actions_.size();
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].id == id) at = i;
    if (at == actions_.size()) return "unknown action: " + id;
    if (key == Key::None || key == Key::Count) return "no key";
    // Binding an action to the key it already holds passes, as only a different holder refuses.
    if (const KeyAction* other = actionOn(key); other && other->id != id)
        return keyName(key) + " is already " + other->label;
    bound_[at] = key;
    return "";
}

void KeyBindings::resetToDefaults() {
    bound_.clear();
    for (const auto& a : actions_) bound_.push_back(a.defaultKey);
}

bool KeyBindings::atDefaults() const {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (bound_[i] != actions_[i].defaultKey) return false;
    return true;
}

KeyBindings::KeyMap KeyBindings::keyMap() const {
    KeyMap map{};
    for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<Key>(i);
    // A default key given up reads as nothing, then every bound key reads as its action.
    for (const auto& a : actions_) map[static_cast<size_t>(a.defaultKey)] = Key::None;
    // This pass must come second, or clearing the defaults would wipe keys that changed hands.
    // With defaults Space and E swapped, both are cleared first, then E reads as Space and Space
    // as E.
    for (size_t i = 0; i < actions_.size(); ++i) map[static_cast<size_t>(bound_[i])] = actions_[i].defaultKey;
    return map;
}

std::string KeyBindings::serialize() const {
    std::string out;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (bound_[i] == actions_[i].defaultKey) continue;
        if (!out.empty()) out += ';';
        out += actions_[i].id + '=' + keyName(bound_[i]);
    }
    return out;
}

void KeyBindings::load(const std::string& text) {
    resetToDefaults();
    std::vector<std::pair<std::string, Key>> entries;
    std::istringstream in(text);
    std::string entry;
    while (std::getline(in, entry, ';'))
        if (const size_t eq = entry.find('='); eq != std::string::npos)
            entries.emplace_back(entry.substr(0, eq), keyFromName(entry.substr(eq + 1)));
    // The named actions let go of their defaults first, so that two actions
    // that swapped their keys take them back; one left without a usable key
    // gets its default again.
    for (const auto& [id, key] : entries)
        for (size_t i = 0; i < actions_.size(); ++i)
            if (actions_[i].id == id && key != Key::None) bound_[i] = Key::None;
    // Entries bind in text order and refusals are dropped, so when two actions name the same key
    // the first keeps it.
    for (const auto& [id, key] : entries) bind(id, key);
    // An action whose default was taken meanwhile stays at Key::None.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (bound_[i] == Key::None && !actionOn(actions_[i].defaultKey)) bound_[i] = actions_[i].defaultKey;
}

} // namespace eng
