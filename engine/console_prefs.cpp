// The console's `pref` command: reads and writes the preference store with
// the checks a typed value needs (its kind's range, UTF-8 text, a key's fixed kind).
#include "engine/console.hpp"
#include "engine/prefs.hpp"
#include "engine/safe_text.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"

namespace eng {

namespace {
// Float and int are tried first; std::get throws if the value then holds anything but a string.
std::string shown(const PreferenceStore::Value& v) {
    if (auto* f = std::get_if<float>(&v)) return plainDecimal(*f);
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    return std::get<std::string>(v);
}

PreferenceStore::Value typedValue(const std::string& kind, const std::string& text) {
    if (kind == "float") return Console::toFloat(text);
    // The default bounds of toInt are those of a 32-bit int, so the cast loses nothing.
    if (kind == "int") return static_cast<int>(Console::toInt(text));
    if (kind == "string") {
        if (!validUtf8(text)) throw ConsoleError("the text is not valid UTF-8");
        return text;
    }
    throw ConsoleError("kind must be float, int or string");
}
} // namespace

void Console::addPrefCommand() {
    add("pref", "get KEY | set KEY float|int|string VALUE | list", [this](const Args& a) {
        if (a.empty()) throw ConsoleError("missing argument");
        auto& p = scene_.prefs();
        if (a[0] == "list") {
            expectArgs(a, 1);
            std::string s;
            for (auto& [k, v] : p.all()) {
                const bool text = std::holds_alternative<std::string>(v);
                // Text is quoted to keep it apart from numbers: the string 5 is listed as k="5",
                // the int 5 as k=5.
                s += (s.empty() ? "" : "\n") + k + "=" + (text ? "\"" + shown(v) + "\"" : shown(v));
            }
            return s.empty() ? std::string("(empty)") : s;
        }
        if (a[0] == "get") {
            expectArgs(a, 2);
            auto it = p.all().find(a[1]);
            // An unset key is a normal answer, not an error, so it does not stop a script that
            // ends on the first failure.
            if (it == p.all().end()) return printable(a[1]) + " is not set (reads 0)";
            return shown(it->second);
        }
        if (a[0] == "set") {
            // The value must be one word, so text with spaces needs quotes, as in pref set KEY
            // string "two words".
            expectArgs(a, 4);
            if (!validUtf8(a[1])) throw ConsoleError("the key is not valid UTF-8");
            PreferenceStore::Value v = typedValue(a[2], a[3]);
            // The store is asked before anything is written; an empty reason means it accepts this
            // key with this value.
            if (std::string why = p.refusal(a[1], v); !why.empty()) throw ConsoleError(why);
            // The setter follows the type held in the variant, which typedValue chose from the
            // typed kind.
            if (auto* f = std::get_if<float>(&v)) p.setFloat(a[1], *f);
            else if (auto* i = std::get_if<int>(&v)) p.setInt(a[1], *i);
            else p.setString(a[1], std::get<std::string>(v));
            return std::string("ok");
        }
        throw ConsoleError("expected get, set or list");
    });
}

} // namespace eng
