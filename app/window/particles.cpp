#include "app/window/particles.hpp"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

namespace frontend {

namespace {
/// A system seen for the first time bursts only if it was played this recently.
constexpr double kFreshPlay = 0.25;
constexpr float kGravity = 9.81f;
constexpr float kSize = 0.09f;
}

void ParticleBursts::update(const std::vector<Emitter>& emitters, double gameTime, float seconds) {
    for (const auto& e : emitters) {
        auto it = seen_.find(e.system);
        // A new system, or a new one at the address of a destroyed one.
        if (it == seen_.end() || it->second.system.get() != e.system) {
            auto* system = const_cast<eng::ParticleSystem*>(e.system);
            const bool fresh = e.system->bursts > 0 && gameTime - e.system->lastPlayed <= kFreshPlay;
            seen_[e.system] = {system, fresh ? e.system->bursts - 1 : e.system->bursts};
            it = seen_.find(e.system);
        }
        // However often it was played since the last picture, one shower shows it.
        if (e.system->bursts > it->second.bursts) burst(e.position, e.system->color);
        it->second.bursts = e.system->bursts;
    }
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second.system ? std::next(it) : seen_.erase(it);

    for (auto& p : particles_) {
        p.velocity.y -= kGravity * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= kLifetime; }),
                     particles_.end());

    instances_.clear();
    for (const auto& p : particles_) {
        const float left = 1 - p.age / kLifetime;
        const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1), p.position), glm::vec3(kSize * (0.5f + 0.5f * left)));
        instances_.push_back({m, {p.color.r, p.color.g, p.color.b, p.color.a * left}});
    }
}

void ParticleBursts::burst(const glm::vec3& at, const eng::Color& color) {
    std::uniform_real_distribution<float> spread(-1, 1), lift(1.5f, 4.0f);
    for (int i = 0; i < kPerBurst && particles_.size() < kMaxParticles; ++i)
        particles_.push_back({at, {spread(random_) * 2.2f, lift(random_), spread(random_) * 2.2f}, 0, color});
}

} // namespace frontend
