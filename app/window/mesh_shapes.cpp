#include "app/window/mesh_shapes.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace frontend {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kSlices = 20;   // around the y axis
constexpr int kStacks = 12;   // pole to pole on a sphere

/// A point of a shape's outline in the xy half-plane, turned about y to make the shape.
struct ProfilePoint {
    float radius, y;
    glm::vec2 normal;   // (outward, up)
};

void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(n, n) < 1e-14f) return;   // collapsed at a pole or an edge of a cap
    if (glm::dot(n, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void addFace(MeshData& m, glm::vec3 n, glm::vec3 u, glm::vec3 v, float offset) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    const glm::vec3 c = n * offset;
    for (glm::vec3 p : {c - u - v, c + u - v, c + u + v, c - u + v}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    addTriangle(m, base, base + 1, base + 2);
    addTriangle(m, base, base + 2, base + 3);
}

MeshData box() {
    MeshData m;
    const glm::vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    addFace(m, {1, 0, 0}, y, z, 0.5f);
    addFace(m, {-1, 0, 0}, z, y, 0.5f);
    addFace(m, {0, 1, 0}, z, x, 0.5f);
    addFace(m, {0, -1, 0}, x, z, 0.5f);
    addFace(m, {0, 0, 1}, x, y, 0.5f);
    addFace(m, {0, 0, -1}, y, x, 0.5f);
    return m;
}

MeshData plane() {
    MeshData m;
    addFace(m, {0, 1, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}, 0);
    return m;
}

MeshData revolve(const std::vector<ProfilePoint>& profile) {
    MeshData m;
    for (const auto& p : profile) {
        for (int j = 0; j <= kSlices; ++j) {
            const float phi = 2 * kPi * static_cast<float>(j) / kSlices;
            const float c = std::cos(phi), s = std::sin(phi);
            m.positions.push_back({p.radius * c, p.y, p.radius * s});
            m.normals.push_back(glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)));
        }
    }
    const uint32_t row = kSlices + 1;
    for (uint32_t k = 0; k + 1 < profile.size(); ++k) {
        for (uint32_t j = 0; j < kSlices; ++j) {
            const uint32_t a = k * row + j, b = (k + 1) * row + j;
            addTriangle(m, a, b, b + 1);
            addTriangle(m, a, b + 1, a + 1);
        }
    }
    return m;
}

/// Quarter arcs of a unit-diameter circle, from angle t0 to t1 (0 at the top), raised by `lift`.
void addArc(std::vector<ProfilePoint>& out, float t0, float t1, float lift, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / steps;
        out.push_back({0.5f * std::sin(t), lift + 0.5f * std::cos(t), {std::sin(t), std::cos(t)}});
    }
}

MeshData sphere() {
    std::vector<ProfilePoint> p;
    addArc(p, 0, kPi, 0, kStacks);
    return revolve(p);
}

MeshData capsule() {
    // The standard capsule (a 1-wide cylinder of height 1 between two
    // half-spheres: 1 x 2 x 1), pressed into a unit extent; a size of
    // (1, 2, 1) draws the standard capsule again.
    std::vector<ProfilePoint> p;
    addArc(p, 0, kPi / 2, 0.5f, kStacks / 2);
    addArc(p, kPi / 2, kPi, -0.5f, kStacks / 2);
    for (auto& q : p) {
        q.y *= 0.5f;
        q.normal = glm::normalize(glm::vec2(q.normal.x, q.normal.y * 2));
    }
    return revolve(p);
}

MeshData cylinder() {
    return revolve({{0, 0.5f, {0, 1}}, {0.5f, 0.5f, {0, 1}}, {0.5f, 0.5f, {1, 0}},
                    {0.5f, -0.5f, {1, 0}}, {0.5f, -0.5f, {0, -1}}, {0, -0.5f, {0, -1}}});
}
} // namespace

MeshData buildMesh(eng::Shape shape) {
    switch (shape) {
        case eng::Shape::Box: return box();
        case eng::Shape::Sphere: return sphere();
        case eng::Shape::Capsule: return capsule();
        case eng::Shape::Cylinder: return cylinder();
        case eng::Shape::Plane: return plane();
    }
    return box();
}

} // namespace frontend
