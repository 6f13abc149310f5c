#pragma once
// Where the labels that stand in the world (the characters' lines over their
// heads, the signs on stands and stalls) land on the screen. Each bubble
// stands centred over its point and is kept wholly inside the screen, so a
// line near the edge is never cut. A sign that would lie on a label already
// placed is left out, so a row of stands seen from afar shows the nearest
// signs readable instead of a heap of overlapping ones. The characters'
// lines are placed first and never give way; within each kind the nearest
// comes first.
#include <cstddef>
#include <vector>

#include <imgui.h>

namespace frontend {

struct WorldLabelRequest {
    ImVec2 anchor;           ///< the world point on the screen: the bubble stands on it
    ImVec2 size;             ///< the text's size in pixels
    float distance = 0;      ///< from the camera
    bool givesWay = false;   ///< a sign: left out where another label already stands
};

struct PlacedWorldLabel {
    size_t request = 0;      ///< its index in the requests
    ImVec2 textTopLeft;
    ImVec2 boxMin, boxMax;   ///< the bubble, its padding included
};

/// Places `requests` on a screen of `screen` pixels with `pad` pixels of
/// bubble around each text. Labels whose point lies off the screen are left
/// out. The result is in drawing order: farthest first, the nearest on top.
std::vector<PlacedWorldLabel> placeWorldLabels(const std::vector<WorldLabelRequest>& requests, ImVec2 screen,
                                               float pad);

} // namespace frontend
