#pragma once
// The primitive meshes on the CPU: box, sphere, capsule, cylinder and plane,
// each filling a unit extent around the origin (the plane is flat at y = 0),
// so that a mesh renderer's size is exactly the drawn extent.
//
// Winding: every triangle's (b - a) x (c - a) points out of the shape.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render.hpp"

namespace frontend {

constexpr int kShapeCount = 5;   ///< the number of eng::Shape values

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
};

MeshData buildMesh(eng::Shape shape);

} // namespace frontend
