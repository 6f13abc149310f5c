/*
 * Disables a tree's colliders and later writes back their saved flags.
 */
#include "engine/physics/collider_tree.hpp"

#include "engine/scene_object.hpp"

namespace eng {

void CollidersSwitchedOff::switchOff(SceneObject& root) {
    // Restored first, or a second call on the same tree would save the flags as false.
    restore();
    std::vector<Collider*> all;
    root.getAllInChildren<Collider>(all, true);
    saved_.reserve(all.size());
    for (Collider* c : all) {
        saved_.emplace_back(c, c->enabled);
        c->enabled = false;
    }
}

void CollidersSwitchedOff::restore() {
    for (auto& [collider, wasEnabled] : saved_)
        if (Collider* c = collider.get()) c->enabled = wasEnabled;
    saved_.clear();
}

} // namespace eng
