/*
 * Splits a label's text into spans of one style each. parseRichText walks the text once, gathering
 * plain characters; at each tag that applyTag accepts, it closes the current span and goes on with
 * the changed style. Colour values pass through colorValue, which hands those starting with # to
 * hexColor.
 */
#include "app/window/rich_text.hpp"

#include <cstdlib>
#include <optional>

namespace frontend {

namespace {
struct NamedColor {
    const char* name;
    glm::vec4 color;
};
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},        {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},       {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},       {"orange", {1, 0.65f, 0, 1}},   {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}},
};

std::optional<glm::vec4> hexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Starts at 1 so that six digits, which fill only red, green and blue, leave the colour
    // opaque. With eight, a last pair of 80 gives an alpha of 128 / 255, about 0.5.
    glm::vec4 c{1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const std::string byte(hex.substr(i * 2, 2));
        char* end = nullptr;
        const long v = std::strtol(byte.c_str(), &end, 16);
        if (*end) return std::nullopt;
        c[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
    }
    return c;
}

std::optional<glm::vec4> colorValue(std::string_view v) {
    // Quotes are taken off only as a pair. Names are then matched exactly, in lower case, and no
    // match makes the whole tag count as plain text.
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return hexColor(v.substr(1));
    for (const auto& n : kNamedColors)
        if (v == n.name) return n.color;
    return std::nullopt;
}

/// The style in force: one stack per tag kind, so that tags nest.
struct Style {
    std::vector<glm::vec4> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

/// Applies one tag (without its brackets); false if it is not a known tag.
bool applyTag(std::string_view tag, Style& s) {
    if (tag == "b") { ++s.bold; return true; }
    if (tag == "/b") { if (s.bold) --s.bold; return true; }
    if (tag == "i") { ++s.italic; return true; }
    if (tag == "/i") { if (s.italic) --s.italic; return true; }
    // The bottom entry is the label's own colour and stays, so back() is valid at any time. A
    // closing tag with nothing to close is still accepted, and so vanishes from the text.
    if (tag == "/color") { if (s.colors.size() > 1) s.colors.pop_back(); return true; }
    if (tag == "/size") { if (s.sizes.size() > 1) s.sizes.pop_back(); return true; }
    if (tag.rfind("color=", 0) == 0) {
        auto c = colorValue(tag.substr(6));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.rfind("size=", 0) == 0) {
        const std::string v(tag.substr(5));
        char* end = nullptr;
        const float size = std::strtof(v.c_str(), &end);
        // Takes "20" and "20px"; an empty value, another ending such as "20em", zero or a negative
        // size is refused.
        if (v.empty() || (*end && std::string_view(end) != "px") || size <= 0) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}
} // namespace

std::vector<TextSpan> parseRichText(std::string_view text, const glm::vec4& baseColor) {
    std::vector<TextSpan> out;
    Style style;
    style.colors.push_back(baseColor);
    style.sizes.push_back(0);
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        out.push_back({pending, style.colors.back(), style.bold > 0, style.italic > 0, style.sizes.back()});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // Tried on a copy, because flush must still write the gathered text in the old
                // style before the new one takes over.
                Style next = style;
                if (applyTag(text.substr(i + 1, close - i - 1), next)) {
                    flush();
                    style = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag only the "<" is kept as text and the scan goes on right behind it,
        // so in "<x<b>" the inner <b> still takes effect.
        pending += text[i++];
    }
    // Text after the last tag has nothing else to close its span.
    flush();
    return out;
}

} // namespace frontend
