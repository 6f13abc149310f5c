#pragma once
// Every collider of an object tree switched off at once, each one's own
// enabled state kept so that it can be put back exactly: a thing lifted out
// of the world (carried, held up for placement) must not touch anything with
// any of its parts, and once set down its parts are as they were.
#include <utility>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/ref.hpp"

namespace eng {

class SceneObject;

class CollidersSwitchedOff {
public:
    /// Remembers the state of every collider of `root` and its descendants
    /// (hidden ones too) and disables them all. Switching another tree off
    /// first puts the previous one back.
    void switchOff(SceneObject& root);
    /// Puts every remembered collider back as it was and forgets them;
    /// colliders destroyed meanwhile are skipped.
    void restore();
    /// Forgets the remembered states without touching anything.
    void forget() { saved_.clear(); }
    bool holdsAny() const { return !saved_.empty(); }

private:
    std::vector<std::pair<Ref<Collider>, bool>> saved_;
};

} // namespace eng
