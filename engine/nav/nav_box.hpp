#pragma once
// Boxes the town puts on its objects to shape the navigation mesh. The top
// face of a walkable box is ground; an obstacle box (a wall, a shelf, a
// counter) is cut out of that ground. Both are read when the mesh is baked.
#include <array>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace eng {

/// A box in its object's local space, shared by both kinds of marker.
class NavBox : public Component {
public:
    Vec3 size{1, 1, 1};     ///< edge lengths, local units
    Vec3 center{0, 0, 0};   ///< middle of the box, local space

    /// The eight corners in world space (bit 0 of the index picks +x, bit 1
    /// +y, bit 2 +z), through the object's position, rotation and scale.
    std::array<Vec3, 8> worldCorners() const;
};

/// Walkable ground: the box's top face.
class NavWalkable : public ComponentOf<NavWalkable, NavBox> {};

/// Carved out of the ground, with room for an agent's body around it.
class NavObstacle : public ComponentOf<NavObstacle, NavBox> {};

} // namespace eng
