/*
 * Rasterises lines of text with stb_truetype and blends them into a copy of a texture's RGBA
 * pixels. stampedPixels makes the copy and passes it through stamp once for each text, in order,
 * so later stamps cover earlier ones. stamp measures the whole line before drawing it, because the
 * text is centred on its point. The fonts are loaded at the first use and shared by all later
 * calls.
 */
#include "app/window/texture_text.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <stb/stb_truetype.h>

#include "app/window/ui_context.hpp"

namespace frontend {

namespace {

/// A font file read once and kept for the run.
struct LoadedFont {
    // info points into these bytes, so they must stay in place and unchanged for as long as the
    // font is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;

    // A file that is missing, empty or not accepted by stb_truetype leaves ok false, and nothing
    // is thrown.
    explicit LoadedFont(const char* name) {
        const std::string path = fontFile(name);
        if (path.empty()) return;
        std::ifstream in(path, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
        ok = !data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
    }
};

// The first call loads both files, whichever is asked for. Without a usable bold font the regular
// one is returned, and that may itself not be ok, so callers must check.
const LoadedFont& font(bool bold) {
    static const LoadedFont regular("DejaVuSans.ttf"), heavy("DejaVuSans-Bold.ttf");
    return bold && heavy.ok ? heavy : regular;
}

void stamp(const eng::TextStamp& s, const eng::Texture& t, std::vector<uint8_t>& px) {
    const LoadedFont& f = font(s.bold);
    if (!f.ok || s.text.empty()) return;
    const float scale = stbtt_ScaleForPixelHeight(&f.info, s.height);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
    // Measure first, to centre the line on its point.
    float width = 0;
    for (size_t i = 0; i < s.text.size(); ++i) {
        int advance = 0, bearing = 0;
        // Each byte is taken as one code point from 0 to 255; the cast keeps bytes above 127 from
        // turning negative.
        stbtt_GetCodepointHMetrics(&f.info, static_cast<unsigned char>(s.text[i]), &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        if (i + 1 < s.text.size())
            width += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&f.info, static_cast<unsigned char>(s.text[i]),
                                                                              static_cast<unsigned char>(s.text[i + 1])));
    }
    float x = s.centre.x - width / 2;
    // Descent is negative and y runs down. With a scaled ascent of 19 and descent of -5 the
    // baseline sits 7 below the centre, so the line reaches 12 above it and 12 below.
    const float baseline = s.centre.y + static_cast<float>(ascent + descent) * scale / 2;
    for (size_t i = 0; i < s.text.size(); ++i) {
        const int cp = static_cast<unsigned char>(s.text[i]);
        int w = 0, h = 0, ox = 0, oy = 0;
        unsigned char* glyph = stbtt_GetCodepointBitmap(&f.info, scale, scale, cp, &w, &h, &ox, &oy);
        // ox and oy lead from the pen on the baseline to the bitmap's top-left corner. Only the
        // drawn position is rounded; x keeps its fraction, so rounding does not add up along the
        // line.
        const int gx = static_cast<int>(std::lround(x)) + ox, gy = static_cast<int>(std::lround(baseline)) + oy;
        for (int y = 0; y < h; ++y)
            for (int xx = 0; xx < w; ++xx) {
                const int px0 = gx + xx, py0 = gy + y;
                // Glyphs may hang over the texture's edge; those pixels are skipped, which keeps
                // the index below inside the buffer.
                if (px0 < 0 || py0 < 0 || px0 >= t.width || py0 >= t.height) continue;
                const float a = s.color.a * static_cast<float>(glyph[y * w + xx]) / 255.0f;
                uint8_t* d = &px[(static_cast<size_t>(py0) * static_cast<size_t>(t.width) + static_cast<size_t>(px0)) * 4];
                const float c[3] = {s.color.r, s.color.g, s.color.b};
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<uint8_t>(std::lround(static_cast<float>(d[k]) * (1 - a) + 255.0f * c[k] * a));
                // Alpha is only ever raised, so text shows on a transparent texture and an opaque
                // one stays opaque.
                d[3] = static_cast<uint8_t>(std::max<float>(d[3], 255.0f * a));
            }
        stbtt_FreeBitmap(glyph, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &bearing);
        // The pen must advance exactly as in the measuring loop, or the line drifts off its
        // centre.
        x += static_cast<float>(advance) * scale;
        if (i + 1 < s.text.size())
            x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&f.info, cp, static_cast<unsigned char>(s.text[i + 1])));
    }
}

} // namespace

std::vector<uint8_t> stampedPixels(const eng::Texture& texture) {
    std::vector<uint8_t> px = texture.rgba;
    // Makes the buffer exactly four bytes per pixel, as stamp's indexing needs. Missing bytes
    // become 255, so a texture without pixels starts opaque white.
    px.resize(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4, 255);
    for (const eng::TextStamp& s : texture.texts) stamp(s, texture, px);
    return px;
}

} // namespace frontend
