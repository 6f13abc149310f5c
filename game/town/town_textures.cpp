/*
 * Each texture here is a function from pixel to colour, which paint() runs over a grid and stores
 * as bytes. The painters shade their shapes with hash noise and its smoothed form, and each use
 * has its own salt so that no two patterns line up. Surfaces without parameters keep their result
 * in a function-local static, painted on the first call and shared from then on, while sign() and
 * label() paint anew at each call. Those two also add text entries, which are kept beside the
 * pixels and not painted into them.
 */
#include "game/town/town_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace game::textures {

namespace {

/// A steady hash noise in 0..1: the same picture on every run and machine,
/// and no draw from the game's random source.
float noise(int x, int y, uint32_t salt) {
    // Unsigned arithmetic wraps on overflow by definition, which the hash relies on; signed
    // products could not be used this way.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// Smooth noise over cells of `cell` pixels, wrapping at `size`.
float smooth(int x, int y, int cell, int size, uint32_t salt) {
    // Corner indices are taken modulo this count, so the last cell blends into the first. With
    // size 128 and cell 16 there are 8 cells, and pixel 120 lies halfway between columns 7 and 0.
    // The wrap is seamless only when the cell divides the size.
    const int cells = std::max(1, size / cell);
    const float fx = static_cast<float>(x) / static_cast<float>(cell), fy = static_cast<float>(y) / static_cast<float>(cell);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int i, int j) { return noise(i % cells, j % cells, salt); };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

using Painter = std::function<eng::Color(int x, int y)>;

TexturePtr paint(const std::string& name, int w, int h, const Painter& p) {
    auto t = std::make_shared<eng::Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    // Four bytes per pixel, row by row from y 0; widened before multiplying so that the product is
    // not formed in int.
    t->rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color c = p(x, y);
            uint8_t* d = &t->rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            for (int k = 0; k < 4; ++k) {
                const float v = k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a;
                // Painters may overshoot 1, as the grass does; without the clamp the cast to a
                // byte would wrap bright pixels round to dark.
                d[k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
        }
    return t;
}

eng::Color grey(float v) { return {v, v, v, 1}; }
eng::Color mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Leaves alpha alone, so a darkened colour stays as opaque as it was.
eng::Color scale(eng::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The cells, tiles, courses and rows below, of 16, 32 and 64 pixels, divide this evenly. Another
// size must keep that, or they are cut off where the texture repeats.
constexpr int kSize = 128;

} // namespace

TexturePtr floorTiles() {
    static const TexturePtr t = paint("Ubin", kSize, kSize, [](int x, int y) {
        const int tile = kSize / 2;
        const int gx = x % tile, gy = y % tile;
        if (gx < 2 || gy < 2) return grey(0.62f);
        // Two tiles each way is an even count, so the light and dark checker carries on across the
        // repeat.
        const bool alt = ((x / tile) + (y / tile)) % 2 == 0;
        const float v = (alt ? 0.97f : 0.9f) - 0.05f * smooth(x, y, 16, kSize, 1) - 0.03f * noise(x, y, 2);
        return grey(v);
    });
    return t;
}

TexturePtr plaster() {
    static const TexturePtr t = paint("Plester", kSize, kSize, [](int x, int y) {
        return grey(0.92f - 0.07f * smooth(x, y, 32, kSize, 3) - 0.04f * noise(x, y, 4));
    });
    return t;
}

TexturePtr brick() {
    static const TexturePtr t = paint("Bata", kSize, kSize, [](int x, int y) {
        const int course = 16, length = 32;
        const int row = y / course;
        // Odd rows shift by half a brick, 16 pixels: their joints start at x 16 and 48 where even
        // rows have them at 0 and 32.
        const int bx = (x + (row % 2) * length / 2) % length;
        if (y % course < 2 || bx < 2) return grey(0.82f);
        const float v = 0.75f + 0.2f * noise((x + (row % 2) * length / 2) / length, row, 5) - 0.08f * noise(x, y, 6);
        return eng::Color{0.78f * v + 0.1f, 0.42f * v, 0.32f * v, 1};
    });
    return t;
}

TexturePtr wood() {
    static const TexturePtr t = paint("Kayu", kSize, kSize, [](int x, int y) {
        const int plank = kSize / 4;
        if (y % plank < 1) return grey(0.45f);
        // The smooth noise shifts the sine by up to 6 radians, almost a full turn, which bends the
        // otherwise straight bands.
        const float grain = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.15f + 6.0f * smooth(x, y, 32, kSize, 7));
        const float v = 0.8f + 0.12f * grain + 0.08f * noise(0, y / plank, 8);
        return grey(v);
    });
    return t;
}

TexturePtr asphalt() {
    static const TexturePtr t = paint("Aspal", kSize, kSize, [](int x, int y) {
        return grey(0.82f + 0.1f * noise(x, y, 9) - 0.08f * smooth(x, y, 16, kSize, 10));
    });
    return t;
}

TexturePtr pavement() {
    static const TexturePtr t = paint("Trotoar", kSize, kSize, [](int x, int y) {
        const int slab = kSize / 2;
        if (x % slab < 2 || y % slab < 2) return grey(0.6f);
        // The first noise takes the slab's index, giving one shade for the whole slab; the second
        // varies by pixel as grit.
        return grey(0.9f - 0.08f * noise(x / slab, y / slab, 11) - 0.06f * noise(x, y, 12));
    });
    return t;
}

TexturePtr grass() {
    static const TexturePtr t = paint("Rumput", kSize, kSize, [](int x, int y) {
        const float blades = noise(x, y, 13), patch = smooth(x, y, 32, kSize, 14);
        // Squaring keeps most pixels dull and lets a few stand out: noise 0.5 adds 0.05, noise 1
        // adds 0.2.
        const float v = 0.75f + 0.2f * blades * blades + 0.1f * patch;
        return eng::Color{v * (0.9f + 0.1f * patch), v, v * 0.85f, 1};
    });
    return t;
}

TexturePtr roofTiles() {
    static const TexturePtr t = paint("Genteng", kSize, kSize, [](int x, int y) {
        const int row = kSize / 8;
        // Brightens down each 16-pixel row and then drops back, about 0.28 between y 15 and y 16,
        // which reads as the edge of a tile overlapping the next.
        const float along = static_cast<float>(y % row) / static_cast<float>(row);
        const float wave = 0.5f + 0.5f * std::cos(static_cast<float>(x % (kSize / 8)) / static_cast<float>(kSize / 8) * 6.2832f);
        return grey(0.6f + 0.3f * along + 0.1f * wave - 0.05f * noise(x, y, 15));
    });
    return t;
}

TexturePtr cardboard() {
    static const TexturePtr t = paint("Kardus", kSize, kSize, [](int x, int y) {
        const eng::Color brown{0.78f, 0.6f, 0.4f, 1};
        if (std::abs(x - kSize / 2) < 10) return eng::Color{0.86f, 0.78f, 0.6f, 1};   // tape
        return scale(brown, 0.95f + 0.05f * noise(x, y, 16) - 0.05f * smooth(x, y, 32, kSize, 17));
    });
    return t;
}

TexturePtr radialFade() {
    static const TexturePtr t = [] {
        // paint() returns a pointer to const, so the texture is copied before its repeat flag is
        // changed.
        auto fade = std::make_shared<eng::Texture>(*paint("Redup", 4, 64, [](int, int y) {
            // Dividing by 63, the last row, makes the rim's alpha exactly 0.
            const float f = 1 - static_cast<float>(y) / 63.0f;
            return eng::Color{1, 1, 1, f * (0.5f + 0.5f * f)};
        }));
        fade->repeat = false;   // the rim must not wrap round to the bright middle
        return TexturePtr(fade);
    }();
    return t;
}

TexturePtr softEdges() {
    static const TexturePtr t = [] {
        constexpr int n = 64;
        auto soft = std::make_shared<eng::Texture>(*paint("Tepi", n, n, [](int x, int y) {
            // Rises from 0 on the outermost pixel to 1 from 23 pixels inwards, as 0.35 of 64 is
            // 22.4.
            auto edge = [](int v) { return std::min(1.0f, std::min(v, n - 1 - v) / (0.35f * n)); };
            const float f = edge(x) * edge(y);
            // Smoothstep flattens the fade at both ends, so no visible line shows where it starts
            // or stops.
            return eng::Color{1, 1, 1, f * f * (3 - 2 * f)};
        }));
        soft->repeat = false;
        return TexturePtr(soft);
    }();
    return t;
}

TexturePtr sign(const std::string& text, eng::Color board, eng::Color letters, int width, int height) {
    // Capturing by reference works because paint() calls the painter only before it returns.
    auto t = std::make_shared<eng::Texture>(*paint("Papan " + text, width, height, [&](int x, int y) {
        const int rim = height / 14;
        if (x < rim || y < rim || x >= width - rim || y >= height - rim) return scale(board, 0.55f);
        const float shine = 1.0f - 0.25f * static_cast<float>(y) / static_cast<float>(height);
        return scale(board, shine);
    }));
    // Letters as tall as the board allows, narrow enough for the whole line
    // (a bold capital is about 0.75 of its height wide).
    const float fit = 0.88f * static_cast<float>(width) / (0.75f * static_cast<float>(std::max<size_t>(text.size(), 1)));
    // At 512 by 128 the height allows 70.4, which holds up to 8 characters; 9 characters are
    // limited by the width to about 66.7.
    t->texts.push_back({text, {static_cast<float>(width) / 2, static_cast<float>(height) / 2},
                        std::min(static_cast<float>(height) * 0.55f, fit), letters, true});
    return t;
}

TexturePtr label(const std::string& name, eng::Color base, eng::Color accent) {
    constexpr int w = 128, h = 128;
    auto t = std::make_shared<eng::Texture>(*paint("Label " + name, w, h, [&](int x, int y) {
        if (y > h * 0.7f && y < h * 0.8f) return accent;
        const float wave = std::sin(static_cast<float>(x) * 0.07f) * 6;
        // The band's lower edge waves 6 pixels either side of row 32.
        if (static_cast<float>(y) < h * 0.25f + wave) return mix(base, accent, 0.35f);
        return scale(base, 1.0f - 0.1f * static_cast<float>(y) / static_cast<float>(h));
    }));
    // A rough brightness weighted towards green picks readable ink: a yellow base of 1, 1, 0 gives
    // 0.9 and dark ink, a pure blue gives 0.1 and white.
    const float lum = 0.3f * base.r + 0.6f * base.g + 0.1f * base.b;
    const eng::Color ink = lum > 0.6f ? eng::Color{0.08f, 0.08f, 0.12f, 1} : eng::Color{1, 1, 1, 1};
    // Two words of a longer name go on two lines; each line as large as fits.
    auto fit = [](const std::string& line) { return std::min(26.0f, 0.9f * w / (0.66f * static_cast<float>(line.size()))); };
    const size_t gap = name.find(' ');
    // Splits at the first space only, so any further words stay together on the second line. Names
    // of up to 8 characters stay on one line even with a space.
    if (gap != std::string::npos && name.size() > 8) {
        const std::string first = name.substr(0, gap), second = name.substr(gap + 1);
        // Both lines share the smaller size, so the longer one still fits.
        const float size = std::min(fit(first), fit(second));
        t->texts.push_back({first, {w / 2.0f, h * 0.4f}, size, ink, true});
        t->texts.push_back({second, {w / 2.0f, h * 0.4f + size * 1.1f}, size, ink, true});
    } else {
        t->texts.push_back({name, {w / 2.0f, h * 0.48f}, fit(name), ink, true});
    }
    return t;
}

} // namespace game::textures
