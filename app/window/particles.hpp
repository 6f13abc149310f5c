#pragma once
// Particle bursts: each play of a ParticleSystem throws a small shower of
// glowing bits from its object, which fall and fade within a second. The
// front end's own random source keeps the game's seeded draws untouched.
#include <random>
#include <unordered_map>
#include <vector>

#include "app/window/frame_view.hpp"

namespace frontend {

class ParticleBursts {
public:
    static constexpr int kPerBurst = 28;
    static constexpr float kLifetime = 0.9f;
    static constexpr size_t kMaxParticles = 4000;

    /// Starts a burst for every emitter played since the last update and
    /// moves the live particles on by `seconds` of real time.
    void update(const std::vector<Emitter>& emitters, double gameTime, float seconds);
    /// The live particles as small boxes.
    const std::vector<Instance>& instances() const { return instances_; }

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age;
        eng::Color color;
    };
    struct Seen {
        eng::Ref<eng::ParticleSystem> system;
        int bursts;
    };
    void burst(const glm::vec3& at, const eng::Color& color);

    std::unordered_map<const eng::ParticleSystem*, Seen> seen_;
    std::vector<Particle> particles_;
    std::vector<Instance> instances_;
    std::minstd_rand random_{12345};
};

} // namespace frontend
