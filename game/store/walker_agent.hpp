#pragma once
// Stand-in for the engine's navigation agent until navigation lands.
#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

class NavAgent : public eng::ComponentOf<NavAgent> {
public:
    float speed = 3.5f;
    eng::Vec3 destination{0, 0, 0};
    bool hasDestination = false;
    void setDestination(const eng::Vec3& p) { destination = p; hasDestination = true; }
};

} // namespace game
