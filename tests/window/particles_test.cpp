// A played particle system throws one shower of bits that fall and fade.
#include <gtest/gtest.h>

#include "app/window/particles.hpp"
#include "tests/support/test_world.hpp"

namespace {

using frontend::ParticleBursts;

// Two clocks run here: step() and runSeconds() advance the scene, while update() ages the bursts
// by the seconds it is given. A play reaches the bursts when update() next collects the scene's
// emitters, so each check follows an update().
class ParticlesTest : public testing_support::TestWorld {
protected:
    ParticlesTest() {
        auto* o = scene().create("Confetti");
        o->setLocalPosition({2, 3, 4});
        system = o->add<eng::ParticleSystem>();
    }
    void update(float seconds) {
        frontend::FrameView v;
        frontend::collectFrame(scene(), 1, v);
        bursts.update(v.emitters, scene().time().time(), seconds);
    }
    eng::ParticleSystem* system;
    ParticleBursts bursts;
};

TEST_F(ParticlesTest, APlayThrowsOneShowerFromTheObjectThatFallsAndFades) {
    update(0.02f);
    EXPECT_TRUE(bursts.instances().empty());
    system->play();
    system->play();   // twice in one frame: still one shower
    step();
    update(0.02f);
    ASSERT_EQ(bursts.instances().size(), static_cast<size_t>(ParticleBursts::kPerBurst));
    for (const auto& p : bursts.instances()) EXPECT_LT(glm::distance(glm::vec3(p.model[3]), glm::vec3(2, 3, 4)), 0.2f);

    // Twenty updates of 0.02 s age the shower by another 0.4 s, long enough for bits to leave the
    // 0.2 start radius and pass 0.3.
    for (int i = 0; i < 20; ++i) update(0.02f);
    float spread = 0, alpha = 0;
    for (const auto& p : bursts.instances()) {
        spread = std::max(spread, glm::distance(glm::vec3(p.model[3]), glm::vec3(2, 3, 4)));
        alpha = std::max(alpha, p.color.a);
    }
    EXPECT_GT(spread, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    update(ParticleBursts::kLifetime);
    EXPECT_TRUE(bursts.instances().empty());
}

TEST_F(ParticlesTest, OldPlaysOfASystemSeenForTheFirstTimeShowNothing) {
    system->play();
    // No update() runs in these two seconds, so the bursts first meet the system when its play is
    // already old. The play at the end is fresh and does show.
    runSeconds(2);
    update(0.02f);
    EXPECT_TRUE(bursts.instances().empty());
    system->play();
    update(0.02f);
    EXPECT_FALSE(bursts.instances().empty());
}

} // namespace
