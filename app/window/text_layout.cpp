/*
 * Breaks rich text into placed words, then measures or draws it from that placement. Measuring,
 * fitting and drawing all go through layOut, so a measured size agrees with what is drawn for the
 * same fonts and block. Nothing is kept between calls: each one lays the text out afresh.
 */
#include "app/window/text_layout.hpp"

#include <algorithm>
#include <cfloat>
#include <string>

namespace frontend {

namespace {
constexpr float kLineSpacing = 1.2f;

// The word's text is a copy but its span is a pointer, so the block's spans must outlive the
// layout. x counts from the line's left edge, before any centring.
struct PlacedWord {
    std::string text;
    const TextSpan* span;
    float x, size, width;
    int line;
};

struct Layout {
    std::vector<PlacedWord> words;
    std::vector<float> lineHeights, lineWidths;
    ImVec2 size{0, 0};
};

ImFont* fontOf(const Fonts& f, const TextSpan& s) { return s.bold && f.bold ? f.bold : f.regular; }

Layout layOut(const Fonts& fonts, const TextBlock& b) {
    Layout l;
    float x = 0;
    int line = 0;
    // The first line exists before any word, so an empty block still measures one line of the
    // block's font size high.
    l.lineHeights.push_back(b.fontSize);
    l.lineWidths.push_back(0);
    auto newLine = [&] {
        x = 0;
        ++line;
        l.lineHeights.push_back(b.fontSize);
        l.lineWidths.push_back(0);
    };
    auto place = [&](const std::string& word, const TextSpan& s) {
        // Only a span's own size is scaled; the block's fontSize is already in pixels.
        const float size = s.size > 0 ? s.size * b.sizeScale : b.fontSize;
        const float w = fontOf(fonts, s)->CalcTextSizeA(size, FLT_MAX, 0, word.c_str()).x;
        const bool blank = word.find_first_not_of(' ') == std::string::npos;
        // Needing x > 0 keeps a word wider than the wrap width on the line it starts, instead of
        // leaving an empty line before it.
        if (!blank && b.wrapWidth > 0 && x > 0 && x + w > b.wrapWidth) newLine();
        if (blank && x == 0 && line > 0) return;   // no spaces at the start of a wrapped line
        l.words.push_back({word, &s, x, size, w, line});
        x += w;
        l.lineHeights[line] = std::max(l.lineHeights[line], size);
        // Blanks move x but do not widen the line, so trailing spaces affect neither the measured
        // width nor the centring.
        if (!blank) l.lineWidths[line] = std::max(l.lineWidths[line], x);
    };
    for (const auto& s : *b.spans) {
        std::string word;
        for (char c : s.text) {
            if (c == '\n') {
                if (!word.empty()) place(word, s);
                word.clear();
                newLine();
            } else if (c == ' ') {
                // A run of spaces is a word of its own: "a  b" is placed as "a", two spaces, "b".
                if (!word.empty() && word.back() != ' ') { place(word, s); word.clear(); }
                word += c;
            } else {
                if (!word.empty() && word.back() == ' ') { place(word, s); word.clear(); }
                word += c;
            }
        }
        // The end of a span also ends the word, since a placed word has one font, size and colour.
        if (!word.empty()) place(word, s);
    }
    for (size_t i = 0; i < l.lineHeights.size(); ++i) {
        l.size.x = std::max(l.size.x, l.lineWidths[i]);
        // The last line gets no spacing below it: two lines of 20 pixels take 24 + 20 = 44.
        l.size.y += l.lineHeights[i] * (i + 1 < l.lineHeights.size() ? kLineSpacing : 1.0f);
    }
    return l;
}

ImU32 colorOf(const TextSpan& s, float opacity) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(s.color.r, s.color.g, s.color.b, s.color.a * opacity));
}
} // namespace

ImVec2 measureText(const Fonts& fonts, const TextBlock& block) { return layOut(fonts, block).size; }

float fittingFontSize(const Fonts& fonts, TextBlock block, ImVec2 box, float smallest) {
    // A pixel at a time from the block's own size: labels are short, so a few steps do.
    const float step = std::max(block.sizeScale, 0.25f);
    // The inner max makes the last step land on smallest, which is returned without being
    // measured. From 14 with a step of 1 and a smallest of 12, sizes 14 and 13 are tried and 12 is
    // the answer if neither fits.
    for (; block.fontSize > smallest; block.fontSize = std::max(smallest, block.fontSize - step)) {
        const ImVec2 size = measureText(fonts, block);
        if (size.x <= box.x && size.y <= box.y) break;
    }
    return block.fontSize;
}

void drawText(ImDrawList* list, const Fonts& fonts, const TextBlock& block, ImVec2 pos, float width, bool centred) {
    const Layout l = layOut(fonts, block);
    std::vector<float> top(l.lineHeights.size(), pos.y);
    for (size_t i = 1; i < top.size(); ++i) top[i] = top[i - 1] + l.lineHeights[i - 1] * kLineSpacing;
    for (const auto& w : l.words) {
        const auto line = static_cast<size_t>(w.line);
        const float shift = centred ? (std::max(width, l.size.x) - l.lineWidths[line]) * 0.5f : 0;
        // Words of one line share a baseline: smaller words sit lower.
        const ImVec2 at(pos.x + shift + w.x, top[line] + (l.lineHeights[line] - w.size));
        const ImU32 col = colorOf(*w.span, block.opacity);
        ImFont* font = fontOf(fonts, *w.span);
        list->AddText(font, w.size, at, col, w.text.c_str());
        if (w.span->bold && !fonts.bold) list->AddText(font, w.size, ImVec2(at.x + 1, at.y), col, w.text.c_str());
    }
}

} // namespace frontend
