// The crowd's neighbour search against the plain search over every pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/nav/nav_neighbours.hpp"

using namespace eng::nav_detail;

namespace {

/// Every other body in range and in height, nearest first (equal distances by index), the first few.
std::vector<int> plainNearest(const std::vector<NeighbourBody>& bodies, size_t i) {
    const NeighbourBody& p = bodies[i];
    std::vector<std::pair<float, int>> near;
    for (size_t j = 0; j < bodies.size(); ++j) {
        const NeighbourBody& q = bodies[j];
        if (j == i || std::fabs(p.y - q.y) >= (p.height + q.height) * 0.5f) continue;
        const float dx = p.x - q.x, dz = p.z - q.z, d2 = dx * dx + dz * dz;
        if (d2 <= p.range * p.range) near.emplace_back(d2, static_cast<int>(j));
    }
    std::sort(near.begin(), near.end());
    std::vector<int> out;
    for (size_t k = 0; k < near.size() && k < static_cast<size_t>(kMaxNeighbours); ++k) out.push_back(near[k].second);
    return out;
}

struct Crowd {
    const char* name;
    int count;
    float width;         // the square they stand in
    int floors;          // storeys 3 m apart (bodies 1.8 m tall)
    bool mixedSizes;     // ranges (and so cells) differing per walker
    int onOneSpot;       // this many stand exactly on the first one's spot
};

} // namespace

TEST(NavNeighbours, FindsTheNearestInRangeLikeTheSearchOverEveryPair) {
    const Crowd crowds[] = {
        {"none", 0, 10, 1, false, 0},
        {"one", 1, 10, 1, false, 0},
        {"a jam at a door: dozens in each walker's range", 300, 9, 1, false, 0},
        {"spread over a town", 200, 240, 1, false, 0},
        {"two storeys, mixed sizes", 250, 20, 2, true, 0},
        {"a pile on one spot", 40, 4, 1, false, 12},
        {"a line along one street", 120, 0, 1, true, 0},
    };
    for (const Crowd& c : crowds) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(0, 1);
        std::vector<NeighbourBody> bodies;
        for (int i = 0; i < c.count; ++i) {
            NeighbourBody b;
            b.x = -380 + across(random) * c.width;
            b.z = -485 + (c.width > 0 ? across(random) * c.width : static_cast<float>(i) * 0.7f);
            b.y = 5.2f + 3.0f * static_cast<float>(i % c.floors);
            const float radius = c.mixedSizes ? 0.2f + 0.4f * across(random) : 0.4f;
            b.height = 1.8f;
            b.range = radius * 8;
            if (i > 0 && i <= c.onOneSpot) {
                b.x = bodies[0].x;
                b.z = bodies[0].z;
            }
            bodies.push_back(b);
        }
        NeighbourSearch search;
        std::vector<NeighbourList> found;
        search.find(bodies, found);
        ASSERT_EQ(found.size(), bodies.size());
        for (size_t i = 0; i < bodies.size(); ++i) {
            const std::vector<int> expected = plainNearest(bodies, i);
            std::vector<int> got(found[i].index, found[i].index + found[i].count);
            ASSERT_EQ(got, expected) << "walker " << i;
        }
    }
}
