#pragma once
// A small kit for making meshes in code: the five primitives, rounded boxes,
// lathed outlines (bottles, cans, cups, lamp posts), extruded outlines
// (signs, roofs, fences) and putting parts together. Every mesh the kit
// makes winds outwards ((b - a) x (c - a) away from the solid), has unit
// normals and one uv per vertex.
#include <memory>
#include <vector>

#include "engine/render.hpp"

namespace eng {

/// A primitive filling a unit extent around the origin (the plane lies flat at
/// y = 0): a renderer's size is then exactly the drawn extent.
Mesh primitiveMesh(Shape shape);
/// The same, built once and shared.
const std::shared_ptr<const Mesh>& sharedPrimitive(Shape shape);

/// A box of `size` centred on the origin whose edges are rounded with `radius`
/// (clamped to half the smallest side), `segments` steps per quarter round.
/// Each face's uvs run 0..1 over it.
Mesh roundedBox(Vec3 size, float radius, int segments = 3);

/// A point of an outline turned about the y axis: its distance from the axis
/// and its height.
struct LathePoint {
    float radius, y;
};
/// Turns the outline (from bottom to top) about y with `slices` steps. Normals
/// follow the outline's slope; a corner in the outline (repeat the point) is
/// kept sharp. u runs once around, v along the outline's length.
Mesh lathe(const std::vector<LathePoint>& outline, int slices = 20);

/// A flat outline in the xy plane (counter-clockwise seen from -z, no holes,
/// star-shaped about its centre of points) pushed `depth` along z, centred on
/// z = 0. Front and back caps take uvs from the outline's bounds.
Mesh extrude(const std::vector<Vec2>& outline, float depth);

/// Appends `part` to `into`, moved by `position`, turned by `rotation`, scaled by `scale`.
void append(Mesh& into, const Mesh& part, Vec3 position = Vec3(0), Quat rotation = Quat(1, 0, 0, 0),
            Vec3 scale = Vec3(1));

/// The corners of the box around every vertex.
struct MeshBounds {
    Vec3 min{0}, max{0};
};
MeshBounds bounds(const Mesh& mesh);
/// Triangles whose area is (about) zero: a sane mesh has none.
int degenerateTriangles(const Mesh& mesh);

/// Shares one finished mesh.
inline std::shared_ptr<const Mesh> share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

} // namespace eng
