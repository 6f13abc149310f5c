// The box-box overlap test of trigger volumes, held against a plain
// geometric answer for boxes turned about the vertical (walkers' volumes and
// zones, where the test takes its short way) and checked to keep the long
// way for tilted boxes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "engine/physics/trigger_overlap.hpp"

namespace {

using eng::physics::boxesOverlap;

struct Upright {
    btVector3 centre, half;
    float yaw;
    btTransform transform() const {
        return btTransform(btQuaternion(btVector3(0, 1, 0), yaw), centre);
    }
    std::array<btVector3, 4> corners() const {   // on the ground plane
        const btMatrix3x3 basis(btQuaternion(btVector3(0, 1, 0), yaw));
        std::array<btVector3, 4> c;
        for (int i = 0; i < 4; ++i) {
            const btVector3 local((i & 1) ? half.x() : -half.x(), 0, (i & 2) ? half.z() : -half.z());
            c[i] = centre + basis * local;
            c[i].setY(0);
        }
        return {c[0], c[1], c[3], c[2]};   // round the rectangle
    }
};

// Two rectangles on the ground overlap when no edge of either keeps the other
// wholly on its outer side; the boxes when their heights overlap as well.
bool separatedByAnEdge(const std::array<btVector3, 4>& a, const std::array<btVector3, 4>& b) {
    for (int i = 0; i < 4; ++i) {
        const btVector3 edge = a[(i + 1) % 4] - a[i];
        const btVector3 outward(edge.z(), 0, -edge.x());
        const btVector3 inside = a[(i + 2) % 4] - a[i];
        const float side = outward.dot(inside) > 0 ? -1.0f : 1.0f;
        bool allOut = true;
        for (const btVector3& p : b) allOut = allOut && side * outward.dot(p - a[i]) > 0;
        if (allOut) return true;
    }
    return false;
}

bool reference(const Upright& a, const Upright& b) {
    if (std::fabs(a.centre.y() - b.centre.y()) > a.half.y() + b.half.y()) return false;
    const auto ca = a.corners(), cb = b.corners();
    return !separatedByAnEdge(ca, cb) && !separatedByAnEdge(cb, ca);
}

TEST(BoxOverlapTest, UprightBoxesAgreeWithTheirFootprintsAndHeights) {
    struct Case {
        const char* what;
        Upright a, b;
        bool overlap;
    };
    const btVector3 walker(0.3f, 0.9f, 0.3f);
    const Case cases[] = {
        {"side by side, apart", {{0, 1, 0}, walker, 0}, {{0.7f, 1, 0}, walker, 0}, false},
        {"side by side, touching deep", {{0, 1, 0}, walker, 0}, {{0.5f, 1, 0}, walker, 0}, true},
        {"corner to corner, turned, apart", {{0, 1, 0}, walker, 0.785f}, {{0.9f, 1, 0.0f}, walker, 0.785f}, false},
        {"a turned corner into a face", {{0, 1, 0}, walker, 0}, {{0.7f, 1, 0}, walker, 0.785f}, true},
        {"one above the other", {{0, 1, 0}, walker, 0.3f}, {{0.1f, 3, 0}, walker, 1.2f}, false},
        {"long zone across a walker", {{0, 1, 0}, {4, 1, 0.2f}, 0.5f}, {{1.5f, 1, -0.5f}, walker, 2.0f}, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(reference(c.a, c.b), c.overlap) << c.what << " (the reference itself)";
        EXPECT_EQ(boxesOverlap(c.a.half, c.a.transform(), c.b.half, c.b.transform()), c.overlap) << c.what;
    }
    // Many random pairs, most of them near each other's edges.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    int disagreements = 0, overlaps = 0;
    for (int n = 0; n < 20000; ++n) {
        const auto box = [&] {
            return Upright{{unit(random) * 2.4f - 1.2f, unit(random) * 2, unit(random) * 2.4f - 1.2f},
                           {0.05f + unit(random) * 0.8f, 0.05f + unit(random) * 0.8f, 0.05f + unit(random) * 0.8f},
                           unit(random) * 6.2832f};
        };
        const Upright a = box(), b = box();
        const bool expected = reference(a, b);
        overlaps += expected;
        disagreements += boxesOverlap(a.half, a.transform(), b.half, b.transform()) != expected;
    }
    EXPECT_GT(overlaps, 2000);
    EXPECT_LT(overlaps, 18000);
    // Only pairs within rounding of touching may differ.
    EXPECT_LE(disagreements, 2);
}

TEST(BoxOverlapTest, TiltedBoxesStillTestTheirEdgeCrossings) {
    // Two cubes standing on crossed ridges, one turned 45 degrees about x and
    // one about z, the upper one's ridge just clear of the lower one's: every
    // face normal finds them overlapping, only the crossing of the two ridges
    // (the vertical) parts them.
    const btVector3 half(1, 1, 1);
    const float quarter = 0.785398f;
    const btTransform lower(btQuaternion(btVector3(1, 0, 0), quarter), btVector3(0, 0, 0));
    const auto upperAt = [&](float y) { return btTransform(btQuaternion(btVector3(0, 0, 1), quarter), btVector3(0, y, 0)); };
    EXPECT_FALSE(boxesOverlap(half, lower, half, upperAt(2.84f))) << "ridges 1 cm apart";
    EXPECT_TRUE(boxesOverlap(half, lower, half, upperAt(2.80f))) << "ridges 3 cm into each other";
}

} // namespace
