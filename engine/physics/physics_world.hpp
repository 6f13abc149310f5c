#pragma once
// Placeholder until the physics world lands: steps nothing.
namespace eng {
class Scene;
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
    /// One fixed step of the simulation, then the trigger and contact events.
    void step(float /*dt*/) {}
private:
    Scene& scene_;
};
}
