#include "app/window/world_labels.hpp"

#include <algorithm>
#include <numeric>

namespace frontend {

namespace {

bool overlaps(const PlacedWorldLabel& a, const PlacedWorldLabel& b) {
    return a.boxMin.x < b.boxMax.x && b.boxMin.x < a.boxMax.x && a.boxMin.y < b.boxMax.y && b.boxMin.y < a.boxMax.y;
}

/// `at` moved just enough for [at, at + length] to lie within [pad, extent - pad]
/// (against the start when it cannot fit at all).
float keptInside(float at, float length, float extent, float pad) {
    return std::max(pad, std::min(at, extent - pad - length));
}

PlacedWorldLabel place(const WorldLabelRequest& r, size_t index, ImVec2 screen, float pad) {
    // Centred over the point with a gap of one pad, then pushed inside; the
    // bubble reaches one pad beyond the text, so the text keeps two from the edge.
    const float x = keptInside(r.anchor.x - r.size.x * 0.5f, r.size.x, screen.x, 2 * pad);
    const float y = keptInside(r.anchor.y - r.size.y - pad, r.size.y, screen.y, 2 * pad);
    return {index, ImVec2(x, y), ImVec2(x - pad, y - pad), ImVec2(x + r.size.x + pad, y + r.size.y + pad)};
}

} // namespace

std::vector<PlacedWorldLabel> placeWorldLabels(const std::vector<WorldLabelRequest>& requests, ImVec2 screen,
                                               float pad) {
    std::vector<size_t> order(requests.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (requests[a].givesWay != requests[b].givesWay) return !requests[a].givesWay;
        return requests[a].distance < requests[b].distance;
    });
    std::vector<PlacedWorldLabel> placed;
    for (size_t i : order) {
        const WorldLabelRequest& r = requests[i];
        if (r.anchor.x < 0 || r.anchor.x > screen.x || r.anchor.y < 0 || r.anchor.y > screen.y) continue;
        const PlacedWorldLabel p = place(r, i, screen, pad);
        if (r.givesWay && std::any_of(placed.begin(), placed.end(), [&](const auto& q) { return overlaps(p, q); }))
            continue;
        placed.push_back(p);
    }
    std::stable_sort(placed.begin(), placed.end(), [&](const PlacedWorldLabel& a, const PlacedWorldLabel& b) {
        return requests[a.request].distance > requests[b.request].distance;
    });
    return placed;
}

} // namespace frontend
