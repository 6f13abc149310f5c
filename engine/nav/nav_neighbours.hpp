#pragma once
// The crowd's neighbour search: for each walker, the few nearest others
// within its range whose bodies overlap it in height, nearest first. The
// walkers are sorted into cells as wide as the widest range each update and
// every pair in touching cells is looked at once, so a walker in a thick
// crowd still finds its nearest neighbours however many stand round it.
// Inside engine/nav only.
#include <cstdint>
#include <utility>
#include <vector>

namespace eng::nav_detail {

constexpr int kMaxNeighbours = 6;

/// One walker as the search sees it.
struct NeighbourBody {
    float x = 0, y = 0, z = 0;
    float height = 0;
    float range = 0;   ///< others whose centres lie this near (flat) are its neighbours
};

/// A walker's nearest neighbours, as indices into the bodies searched.
struct NeighbourList {
    int count = 0;
    int index[kMaxNeighbours];
    float distanceSquared[kMaxNeighbours];   ///< flat
};

class NeighbourSearch {
public:
    /// `out[i]` becomes the list of `bodies[i]`: the nearest others within
    /// its range (flat, centre to centre) whose heights overlap it (their
    /// heights' gap less than half their heights summed), by distance, equal
    /// distances by index.
    void find(const std::vector<NeighbourBody>& bodies, std::vector<NeighbourList>& out);

private:
    struct Packed {
        float x, z, y, halfHeight, range2;
        int index;   // into the bodies searched
    };
    /// Looks at the pair of `packed_` entries `a` and `b`.
    void pair(std::vector<NeighbourList>& out, int a, int b) const;

    std::vector<std::pair<int64_t, int>> keyed_;   // (cell, body), sorted
    std::vector<Packed> packed_;                   // the bodies in that order
};

} // namespace eng::nav_detail
