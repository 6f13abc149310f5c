#pragma once
// The bake: walkable and obstacle boxes in, a tiled Detour navigation mesh
// out. Tiles keep every step of the bake small and bake side by side, so a
// whole town bakes in a few tens of milliseconds.
#include <array>
#include <memory>
#include <vector>

#include "engine/math.hpp"

class dtNavMesh;

namespace eng {

struct NavBakeSettings {
    float cellSize = 0.25f;         ///< ground resolution, units
    float cellHeight = 0.2f;        ///< height resolution, units
    float agentRadius = 0.4f;       ///< room kept free along walls and obstacles
    float agentHeight = 1.8f;       ///< clearance needed under anything above the ground
    float agentClimb = 0.45f;       ///< highest step an agent walks up
    float maxSlopeDegrees = 45.0f;  ///< steepest walkable face
    int tileCells = 128;            ///< tile edge, in cells
    int bakeThreads = 0;            ///< threads baking tiles; 0 takes the machine's cores (at most 8)
};

using BoxCorners = std::array<Vec3, 8>;   ///< world corners, index bits 0/1/2 pick +x/+y/+z

struct NavBakeInput {
    std::vector<BoxCorners> walkable;
    std::vector<BoxCorners> obstacles;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

/// The baked mesh, or nullptr when no box gives walkable ground.
NavMeshPtr bakeNavMesh(const NavBakeInput& input, const NavBakeSettings& settings);

} // namespace eng
