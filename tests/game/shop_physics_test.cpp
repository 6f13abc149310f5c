// The physics of the whole town at play: the touching pairs kept from step to
// step (those of sleeping goods are not read again) and the bodies a step
// lists awake (sleeping goods are not read either) are always the true ones.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(ShopPhysicsTest, ThroughAnAutoplayedMorningTheKeptTouchingPairsAreTheTrueOnes) {
    testing_support::TestSession game(7, /*autoplay=*/true);
    game::Session& session = *game;
    eng::PhysicsWorld& physics = session.scene().physics();
    physics.checkTouchingPairs(true);
    const long frames = static_cast<long>(180 / session.frameSeconds());
    for (long i = 0; i < frames; ++i) session.step();
    EXPECT_GT(physics.touchingPairs(), 0u);
    EXPECT_EQ(physics.touchingPairMismatches(), 0);
}

TEST(ShopPhysicsTest, WhateverWakesAGoodTheStepListsItAwake) {
    // The autoplay stocks the shelves (goods picked up, carried and put
    // down) while walkers pass; besides, every two seconds a sleeping good
    // is woken one of the ways a game can: nudged, pushed, thrown into the
    // goods beside it (made kinematic, lifted, let go with a speed), or
    // destroyed. Each step's list of awake bodies must be the one a walk
    // over every body finds: a body missing from it would never move again.
    testing_support::TestSession game(7, /*autoplay=*/true);
    game::Session& session = *game;
    eng::Scene& scene = session.scene();
    eng::PhysicsWorld& physics = scene.physics();
    physics.checkAwakeBodies(true);
    const long perSecond = std::lround(1 / session.frameSeconds());
    game.frames(static_cast<int>(5 * perSecond));
    enum class Way { Nudge, Push, Throw, Destroy };
    int thrown = 0, flew = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<eng::RigidBody*> sleeping;
        for (eng::SceneObject* o : scene.findWithTag(game::tags::produk))
            if (auto* body = o->get<eng::RigidBody>(); body && body->isSleeping() && !body->isKinematic)
                sleeping.push_back(body);
        ASSERT_FALSE(sleeping.empty());
        eng::RigidBody* good = sleeping[static_cast<size_t>(round * 7) % sleeping.size()];
        eng::SceneObject* obj = good->object();
        switch (static_cast<Way>(round % 4)) {
        case Way::Nudge: good->wakeUp(); break;
        case Way::Push: good->addForce({0.5f, 0, 0}, eng::ForceMode::VelocityChange); break;
        case Way::Throw: {
            good->isKinematic = true;
            const eng::Vec3 from = obj->position();
            for (int i = 1; i <= 10; ++i) {
                obj->setPosition(from + eng::Vec3(0, 0.015f * static_cast<float>(i), 0));
                session.step();
            }
            good->isKinematic = false;
            good->setVelocity({1.5f, 0, 0});
            const eng::Vec3 released = obj->position();
            ++thrown;
            game.frames(static_cast<int>(perSecond / 2));
            if (glm::length(obj->position() - released) > 0.1f) ++flew;
            break;
        }
        case Way::Destroy: scene.destroy(obj); break;
        }
        game.frames(static_cast<int>(2 * perSecond));
    }
    EXPECT_EQ(physics.awakeBodyMismatches(), 0);
    EXPECT_EQ(flew, thrown) << "every good let go flew off";
}

} // namespace
