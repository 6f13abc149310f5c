// The crowd's velocity sampling against Detour's obstacle avoidance.
#include <gtest/gtest.h>

#include <DetourObstacleAvoidance.h>

#include <memory>
#include <random>

#include "engine/nav/nav_avoidance.hpp"

using eng::nav_detail::VelocitySampler;

TEST(NavAvoidance, ChoosesTheVelocityDetoursSamplingChoosesAmongOthersAndWalls) {
    // Random scenes round an agent: up to six neighbours near and far, on
    // crossing, following and head-on courses, some overlapping it; up to
    // eight walls, some all but touching it; weights and horizons round the
    // crowd's; patterns of three to seven
    // divisions (odd: with an even count Detour samples a pattern slot it
    // never wrote), one to three rings, one to four rounds; a standing
    // agent. Every answer equal, bit for bit.
    struct Free { void operator()(dtObstacleAvoidanceQuery* q) const { dtFreeObstacleAvoidanceQuery(q); } };
    std::unique_ptr<dtObstacleAvoidanceQuery, Free> detour(dtAllocObstacleAvoidanceQuery());
    ASSERT_TRUE(detour->init(6, 8));
    VelocitySampler sampler;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1, 1);
    int steered = 0;
    for (int scene = 0; scene < 3000; ++scene) {
        // Weights round the crowd's own, drawn for each scene.
        auto around = [&](float v) { return v * (1.0f + 0.5f * unit(random)); };
        dtObstacleAvoidanceParams params{};
        params.velBias = around(0.5f);
        params.weightDesVel = around(2.0f);
        params.weightCurVel = around(0.75f);
        params.weightSide = around(0.75f);
        params.weightToi = around(2.5f);
        params.horizTime = around(2.5f);
        params.adaptiveDivs = static_cast<unsigned char>(3 + 2 * (scene % 3));
        params.adaptiveRings = static_cast<unsigned char>(1 + (scene / 3) % 3);
        params.adaptiveDepth = static_cast<unsigned char>(1 + scene % 4);
        const float pos[3] = {unit(random) * 5, 5.2f, unit(random) * 5};
        const float speed = scene % 50 == 0 ? 0.0f : 3.5f * (0.5f + 0.5f * unit(random));
        const float dvel[3] = {unit(random) * speed, 0, unit(random) * speed};
        const float vel[3] = {dvel[0] * 0.8f + unit(random) * 0.3f, 0, dvel[2] * 0.8f + unit(random) * 0.3f};
        detour->reset();
        sampler.reset();
        const int circles = scene % 7;
        for (int i = 0; i < circles; ++i) {
            const float reach = i % 3 == 0 ? 0.9f : 3.2f;
            const float p[3] = {pos[0] + unit(random) * reach, pos[1] + unit(random) * 0.1f, pos[2] + unit(random) * reach};
            const float v[3] = {unit(random) * 3, 0, unit(random) * 3};
            const float d[3] = {unit(random) * 3, 0, unit(random) * 3};
            detour->addCircle(p, 0.4f, v, d);
            sampler.addCircle(p, 0.4f, v, d);
        }
        const int walls = (scene / 7) % 9;
        for (int i = 0; i < walls; ++i) {
            const float near = i % 4 == 0 ? 0.005f : 1.5f;
            const float p[3] = {pos[0] + near + unit(random), pos[1], pos[2] + near};
            const float q[3] = {p[0] + unit(random) * 3, pos[1], p[2] + unit(random) * 3};
            detour->addSegment(p, q);
            sampler.addSegment(p, q);
        }
        float theirs[3], ours[3];
        detour->sampleVelocityAdaptive(pos, 0.4f, speed, vel, dvel, theirs, &params, nullptr);
        sampler.sample(pos, 0.4f, speed, vel, dvel, ours, params);
        for (int k = 0; k < 3; ++k) ASSERT_EQ(ours[k], theirs[k]) << "scene " << scene << ", component " << k;
        steered += theirs[0] != dvel[0] || theirs[2] != dvel[2];
    }
    EXPECT_GT(steered, 1000) << "the scenes made the sampling steer";
}
