// The quick move over a flat polygon against the corridor's own slide.
#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>
#include <random>

#include "engine/nav/nav_bake.hpp"
#include "engine/nav/nav_surface.hpp"

using namespace eng;

namespace {

/// The corners of a box of `size` at `center`, tilted about the x axis by `pitch` radians.
BoxCorners boxCorners(Vec3 center, Vec3 size, float pitch = 0) {
    BoxCorners c;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local((i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                         (i & 4 ? 0.5f : -0.5f) * size.z);
        const float y = local.y * std::cos(pitch) - local.z * std::sin(pitch);
        const float z = local.y * std::sin(pitch) + local.z * std::cos(pitch);
        c[static_cast<size_t>(i)] = center + Vec3(local.x, y, z);
    }
    return c;
}

} // namespace

TEST(NavSurface, MovesLikeTheCorridorsOwnSlideOnFlatGroundRampsAndAtWalls) {
    // Flat ground with obstacles, and a ramp up to a raised floor: flat
    // polygons take the quick move, the ramp's the slide; either way each
    // move, short or across polygons and into walls, ends where the slide
    // ends, with the same polygons.
    NavBakeInput input;
    input.walkable.push_back(boxCorners({0, -0.5f, 0}, {30, 1, 20}));
    input.walkable.push_back(boxCorners({0, 1.5f, 16}, {10, 1, 6}));
    input.walkable.push_back(boxCorners({0, 0.5f, 10.5f}, {6, 0.4f, 6.5f}, -0.3f));
    input.obstacles.push_back(boxCorners({-6, 1.5f, 0}, {2, 3, 6}));
    input.obstacles.push_back(boxCorners({5, 1.5f, -4}, {6, 3, 1}));
    NavBakeSettings settings;
    settings.bakeThreads = 1;
    NavMeshPtr mesh = bakeNavMesh(input, settings);
    ASSERT_TRUE(mesh);
    dtNavMeshQuery query;
    ASSERT_TRUE(dtStatusSucceed(query.init(mesh.get(), 2048)));
    dtQueryFilter filter;
    nav_detail::NavSurface surface(*mesh);

    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    int within = 0, across = 0, onRamp = 0;
    for (int walk = 0; walk < 40; ++walk) {
        const float start[3] = {unit(random) * 12, 0, unit(random) * 8};
        const float extents[3] = {2, 4, 2};
        dtPolyRef ref = 0;
        float at[3];
        ASSERT_TRUE(dtStatusSucceed(query.findNearestPoly(start, extents, &filter, &ref, at)) && ref);
        // A path to somewhere far, so that the corridors hold many polygons.
        const float goal[3] = {unit(random) * 4, 2, 16};
        dtPolyRef end = 0;
        float endAt[3];
        ASSERT_TRUE(dtStatusSucceed(query.findNearestPoly(goal, extents, &filter, &end, endAt)) && end);
        dtPolyRef path[256];
        int count = 0;
        query.findPath(ref, end, at, endAt, &filter, path, &count, 256);
        ASSERT_GT(count, 0);
        dtPathCorridor quickOne, slideOne;
        ASSERT_TRUE(quickOne.init(256) && slideOne.init(256));
        for (dtPathCorridor* c : {&quickOne, &slideOne}) {
            c->reset(ref, at);
            c->setCorridor(endAt, path, count);
        }
        for (int move = 0; move < 200; ++move) {
            // Mostly a few centimetres towards the goal, now and then a jump anywhere.
            const float* p = slideOne.getPos();
            const bool jump = move % 7 == 0;
            const float reach = jump ? 6.0f : 0.08f;
            float dir[3] = {unit(random), 0, unit(random)};
            if (!jump) {
                dir[0] += endAt[0] - p[0];
                dir[2] += endAt[2] - p[2];
            }
            const float len = std::hypot(dir[0], dir[2]) + 1e-6f;
            const float to[3] = {p[0] + dir[0] / len * reach, p[1], p[2] + dir[2] / len * reach};
            const dtPolyRef first = quickOne.getFirstPoly();
            const int before = quickOne.getPathCount();
            ASSERT_EQ(surface.move(quickOne, to, query, filter), slideOne.movePosition(to, &query, &filter));
            const bool kept = quickOne.getFirstPoly() == first && quickOne.getPathCount() == before;
            (kept ? within : across) += 1;
            if (p[1] > 0.5f && p[1] < 1.5f) ++onRamp;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(quickOne.getPos()[k], slideOne.getPos()[k]) << "walk " << walk << " move " << move;
            ASSERT_EQ(quickOne.getPathCount(), slideOne.getPathCount());
            for (int k = 0; k < quickOne.getPathCount(); ++k) ASSERT_EQ(quickOne.getPath()[k], slideOne.getPath()[k]);
        }
    }
    EXPECT_GT(within, 1000) << "the short moves mostly stay inside a polygon";
    EXPECT_GT(across, 100) << "the moves crossed polygons too";
    EXPECT_GT(onRamp, 50) << "the walks went up the ramp";
}
