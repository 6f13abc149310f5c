#include "engine/nav/nav_neighbours.hpp"

#include <algorithm>
#include <cmath>

namespace eng::nav_detail {

namespace {

/// Puts `other` into the sorted list if it is among the nearest.
void consider(NeighbourList& list, int other, float d2) {
    int at = list.count;
    while (at > 0 && (d2 < list.distanceSquared[at - 1] ||
                      (d2 == list.distanceSquared[at - 1] && other < list.index[at - 1])))
        --at;
    if (at >= kMaxNeighbours) return;
    const int last = std::min(list.count, kMaxNeighbours - 1);
    for (int i = last; i > at; --i) {
        list.index[i] = list.index[i - 1];
        list.distanceSquared[i] = list.distanceSquared[i - 1];
    }
    list.index[at] = other;
    list.distanceSquared[at] = d2;
    list.count = std::min(list.count + 1, kMaxNeighbours);
}

} // namespace

void NeighbourSearch::pair(std::vector<NeighbourList>& out, int a, int b) const {
    const Packed& p = packed_[static_cast<size_t>(a)];
    const Packed& q = packed_[static_cast<size_t>(b)];
    if (std::fabs(p.y - q.y) >= p.halfHeight + q.halfHeight) return;
    const float dx = p.x - q.x, dz = p.z - q.z;
    const float d2 = dx * dx + dz * dz;
    if (d2 <= p.range2) consider(out[static_cast<size_t>(p.index)], q.index, d2);
    if (d2 <= q.range2) consider(out[static_cast<size_t>(q.index)], p.index, d2);
}

void NeighbourSearch::find(const std::vector<NeighbourBody>& bodies, std::vector<NeighbourList>& out) {
    const int n = static_cast<int>(bodies.size());
    out.assign(bodies.size(), NeighbourList{});
    if (n < 2) return;
    float minX = bodies[0].x, maxX = minX, minZ = bodies[0].z, maxZ = minZ, cell = 0;
    for (const NeighbourBody& b : bodies) {
        minX = std::min(minX, b.x);
        maxX = std::max(maxX, b.x);
        minZ = std::min(minZ, b.z);
        maxZ = std::max(maxZ, b.z);
        cell = std::max(cell, b.range);
    }
    // Cells as wide as the widest range, so that a walker's neighbours lie
    // in its own cell or the eight round it, however far apart the walkers
    // are spread (only cells holding walkers are kept: the walkers sorted by
    // cell, row by row). Rows are two cells wider than the walkers' spread,
    // so that a cell's neighbours in the row above follow each other.
    constexpr float kMaxColumns = 1 << 20;   // and rows: keys stay well inside 64 bits
    cell = std::max({cell, 1e-3f, static_cast<float>((maxX - minX) / kMaxColumns), static_cast<float>((maxZ - minZ) / kMaxColumns)});
    const int64_t stride = static_cast<int64_t>((maxX - minX) / cell) + 3;
    keyed_.resize(bodies.size());
    for (int i = 0; i < n; ++i) {
        const NeighbourBody& b = bodies[static_cast<size_t>(i)];
        const auto column = static_cast<int64_t>((b.x - minX) / cell);
        const auto row = static_cast<int64_t>((b.z - minZ) / cell);
        keyed_[static_cast<size_t>(i)] = {row * stride + column, i};
    }
    std::sort(keyed_.begin(), keyed_.end());
    // What the pairs read, laid out in the sorted order.
    packed_.resize(bodies.size());
    for (int i = 0; i < n; ++i) {
        const int index = keyed_[static_cast<size_t>(i)].second;
        const NeighbourBody& b = bodies[static_cast<size_t>(index)];
        packed_[static_cast<size_t>(i)] = {b.x, b.z, b.y, b.height * 0.5f, b.range * b.range, index};
    }

    // Each pair once: within a cell, with the cell to its right, and with
    // the three cells of the row above (left, middle, right).
    auto key = [&](int i) { return keyed_[static_cast<size_t>(i)].first; };
    int above = 0;
    for (int begin = 0, end = 0; begin < n; begin = end) {
        const int64_t here = key(begin);
        while (end < n && key(end) == here) ++end;
        for (int i = begin; i < end; ++i)
            for (int j = i + 1; j < end; ++j) pair(out, i, j);
        for (int j = end; j < n && key(j) == here + 1; ++j)
            for (int i = begin; i < end; ++i) pair(out, i, j);
        while (above < n && key(above) < here + stride - 1) ++above;
        for (int j = above; j < n && key(j) <= here + stride + 1; ++j)
            for (int i = begin; i < end; ++i) pair(out, i, j);
    }
}

} // namespace eng::nav_detail
