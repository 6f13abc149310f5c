/*
 * Makes the parts of a spin wheel: a round slab and a pointer, each of unit size and shared by all
 * callers, and a painted face with one coloured section per label. Section j is centred on the
 * direction that a turn of j * 360 / n degrees brings to the top, so section 0 is at the top when
 * the wheel is unturned.
 */
#include "game/town/spin_wheel_looks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/mesh_kit.hpp"

namespace game::looks {

namespace {
constexpr int kFaceSize = 256;
constexpr float kRim = 0.46f, kHub = 0.07f, kLabelAt = 0.33f;
constexpr eng::Color kRimColour{0.95f, 0.78f, 0.2f, 1}, kHubColour{0.2f, 0.2f, 0.24f, 1};

/// The wheel's own direction that a turn of `degrees` about z brings to the top.
eng::Vec2 sectionDirection(float degrees) {
    // The inverse answers which point of the wheel ends up at the top after the turn: 0 degrees
    // gives {0, 1} and 180 gives {0, -1}.
    const eng::Vec3 d = glm::inverse(eng::quatFromEuler({0, 0, degrees})) * eng::Vec3(0, 1, 0);
    return {d.x, d.y};
}

void put(std::vector<uint8_t>& rgba, int i, eng::Color c) {
    const float v[] = {c.r, c.g, c.b, c.a};
    for (int k = 0; k < 4; ++k) rgba[static_cast<size_t>(i * 4 + k)] = static_cast<uint8_t>(std::lround(v[k] * 255));
}
} // namespace

std::shared_ptr<const eng::Mesh> wheelSlab() {
    // Built on the first call and then reused, so the mesh must stay unchanged.
    static const auto mesh = [] {
        std::vector<eng::Vec2> circle;
        constexpr int kSides = 40;
        for (int k = 0; k < kSides; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / kSides;
            circle.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
        }
        return eng::share(eng::extrude(circle, 1));
    }();
    return mesh;
}

std::shared_ptr<const eng::Mesh> wheelPointer() {
    static const auto mesh = eng::share(eng::extrude({{-0.5f, 0.5f}, {0, -0.5f}, {0.5f, 0.5f}}, 1));
    return mesh;
}

std::shared_ptr<const eng::Texture> wheelFace(const std::string& name, const std::vector<std::string>& labels,
                                              const std::vector<eng::Color>& colours) {
    auto face = std::make_shared<eng::Texture>();
    face->name = name;
    face->width = face->height = kFaceSize;
    face->repeat = false;
    face->rgba.resize(static_cast<size_t>(kFaceSize * kFaceSize * 4));
    const int sections = static_cast<int>(labels.size());
    // The max avoids a division by zero when there are no labels; the face is then just hub colour
    // inside the rim.
    const float step = 360.0f / static_cast<float>(std::max(sections, 1));
    std::vector<eng::Vec2> middles;
    for (int j = 0; j < sections; ++j) middles.push_back(sectionDirection(step * static_cast<float>(j)));

    for (int row = 0; row < kFaceSize; ++row)
        for (int col = 0; col < kFaceSize; ++col) {
            // Texture row 0 is the face's top (+y).
            const eng::Vec2 p{(static_cast<float>(col) + 0.5f) / kFaceSize - 0.5f, 0.5f - (static_cast<float>(row) + 0.5f) / kFaceSize};
            const float r = glm::length(p);
            eng::Color c = r > kRim ? kRimColour : kHubColour;
            if (r > kHub && r <= kRim && sections > 0) {
                int best = 0;
                // The middles all have unit length, so the largest dot product marks the smallest
                // angle, whatever the length of p. On a tie the lower index wins.
                for (int j = 1; j < sections; ++j)
                    if (glm::dot(p, middles[static_cast<size_t>(j)]) > glm::dot(p, middles[static_cast<size_t>(best)])) best = j;
                // Colours repeat when there are fewer than labels: with 3 colours, section 7 takes
                // colour 1. The list must not be empty if there are labels.
                c = colours[static_cast<size_t>(best) % colours.size()];
            }
            put(face->rgba, row * kFaceSize + col, c);
        }
    for (int j = 0; j < sections; ++j) {
        // Flips y, as texture rows run downwards: section 0's label sits at {0, 0.33}, which
        // becomes pixel {128, 43.5}.
        const eng::Vec2 at = middles[static_cast<size_t>(j)] * kLabelAt;
        face->texts.push_back({labels[static_cast<size_t>(j)], {(at.x + 0.5f) * kFaceSize, (0.5f - at.y) * kFaceSize},
                               sections > 10 ? 14.0f : 22.0f, {1, 1, 1, 1}, true});
    }
    return face;
}

} // namespace game::looks
