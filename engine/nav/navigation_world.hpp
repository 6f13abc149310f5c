#pragma once
// Placeholder until navigation lands.
namespace eng {
class Scene;
class NavigationWorld {
public:
    explicit NavigationWorld(Scene& scene) : scene_(scene) {}
    void update(float /*dt*/) {}
private:
    Scene& scene_;
};
}
