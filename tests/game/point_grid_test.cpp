// The autoplay's grid of goods: whether any point lies near a spot is what a
// look at every point says, at cube edges, below zero and far from the origin.
#include <gtest/gtest.h>

#include <random>

#include "game/autoplay/point_grid.hpp"

namespace {

TEST(PointGridTest, AnyWithinSaysWhatALookAtEveryPointSays) {
    std::mt19937 draw(7);
    std::uniform_real_distribution<float> near(-1.5f, 1.5f);
    std::vector<eng::Vec3> points;
    for (int i = 0; i < 300; ++i) points.emplace_back(-450.0f + near(draw), near(draw), 465.0f + near(draw));
    // On and just beside cube edges (the cube is 0.3).
    for (float v : {-0.3f, 0.0f, 0.3f, 0.29999f, -0.30001f}) points.emplace_back(v, v, v);
    const game::PointGrid grid(points, 0.3f);
    const float radius = 0.24f;
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        const eng::Vec3 at = i % 2 ? eng::Vec3(-450.0f + near(draw), near(draw), 465.0f + near(draw))
                                   : eng::Vec3(near(draw) * 0.4f, near(draw) * 0.4f, near(draw) * 0.4f);
        bool any = false;
        for (const eng::Vec3& p : points) any = any || glm::length(p - at) < radius;
        ASSERT_EQ(grid.anyWithin(at, radius), any) << at.x << " " << at.y << " " << at.z;
        hits += any;
    }
    EXPECT_GT(hits, 300) << "both answers are asked";
    EXPECT_LT(hits, 2700);
    EXPECT_FALSE(game::PointGrid({}, 0.3f).anyWithin({0, 0, 0}, 0.24f)) << "no points";
}

} // namespace
