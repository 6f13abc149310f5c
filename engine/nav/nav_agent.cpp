/*
 * Forwards an agent's requests to the navigation world it joins on entering a scene; before that,
 * queries answer zero or false.
 */
#include "engine/nav/nav_agent.hpp"

#include <limits>

#include "engine/nav/navigation_world.hpp"
#include "engine/scene.hpp"

namespace eng {

bool NavAgent::setDestination(const Vec3& target) {
    walk_.requested = target;
    walk_.target = target;
    walk_.hasDestination = true;
    walk_.arrived = false;
    walk_.heldUp = 0;
    walk_.nearest = std::numeric_limits<float>::infinity();
    walk_.stalled = 0;
    // The destination is stored first, so a false for want of a world still leaves it set.
    return walk_.world && walk_.world->steer(*this);
}

float NavAgent::remainingDistance() const {
    return walk_.world ? walk_.world->remainingDistance(*this) : 0;
}

Vec3 NavAgent::velocity() const { return walk_.world ? walk_.world->velocity(*this) : Vec3(0); }

bool NavAgent::warp(const Vec3& ground) {
    if (walk_.world) return walk_.world->warp(*this, ground);
    // With no world the object itself is moved: ground y 2 and baseOffset 0.5 put its origin at y
    // 2.5.
    if (object()) object()->setPosition(ground + Vec3(0, baseOffset, 0));
    return false;
}

void NavAgent::onEnterScene(Scene& scene) {
    walk_.world = &scene.navigation();
    walk_.world->enlist(*this);
}

void NavAgent::onLeaveScene(Scene&) {
    if (walk_.world) walk_.world->dismiss(*this);
}

NavAgent::~NavAgent() {
    // A scene torn down as a whole destroys its objects without leave steps.
    if (walk_.world) walk_.world->dismiss(*this);
}

} // namespace eng
