#pragma once
// The primitive meshes the renderer draws for the five shapes: the engine's
// mesh kit makes them (engine/mesh_kit.hpp).
#include "engine/mesh_kit.hpp"

namespace frontend {

constexpr int kShapeCount = 5;   ///< the number of eng::Shape values

using MeshData = eng::Mesh;

inline MeshData buildMesh(eng::Shape shape) { return eng::primitiveMesh(shape); }

} // namespace frontend
