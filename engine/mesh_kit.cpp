#include "engine/mesh_kit.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kSlices = 20;   // around the y axis
constexpr int kStacks = 12;   // pole to pole on a sphere

uint32_t addVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

/// Adds a triangle facing the way its vertices' normals point; drops it when
/// it has collapsed (at a pole, on the edge of a cap).
void addTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(n, n) < 1e-14f) return;
    if (glm::dot(n, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void addQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    addTriangle(m, a, b, c);
    addTriangle(m, a, c, d);
}

void addFace(Mesh& m, Vec3 n, Vec3 u, Vec3 v, float offset) {
    const Vec3 c = n * offset;
    const uint32_t a = addVertex(m, c - u - v, n, {0, 1});
    const uint32_t b = addVertex(m, c + u - v, n, {1, 1});
    const uint32_t d = addVertex(m, c + u + v, n, {1, 0});
    const uint32_t e = addVertex(m, c - u + v, n, {0, 0});
    addQuad(m, a, b, d, e);
}

Mesh box() {
    Mesh m;
    const Vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    // u runs to the right and v down as a face is seen from outside
    // (left-handed: right = up x ahead), so text on a face reads the right way.
    addFace(m, {1, 0, 0}, z, y, 0.5f);
    addFace(m, {-1, 0, 0}, -z, y, 0.5f);
    addFace(m, {0, 1, 0}, x, z, 0.5f);
    addFace(m, {0, -1, 0}, x, -z, 0.5f);
    addFace(m, {0, 0, 1}, -x, y, 0.5f);
    addFace(m, {0, 0, -1}, x, y, 0.5f);
    return m;
}

Mesh plane() {
    Mesh m;
    addFace(m, {0, 1, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, 0);
    return m;
}

/// A point of an outline with its normal in the (outward, up) half-plane.
struct ProfilePoint {
    float radius, y;
    Vec2 normal;
};

Mesh revolve(const std::vector<ProfilePoint>& profile, int slices) {
    Mesh m;
    std::vector<float> along(profile.size(), 0);
    for (size_t k = 1; k < profile.size(); ++k)
        along[k] = along[k - 1] + std::hypot(profile[k].radius - profile[k - 1].radius, profile[k].y - profile[k - 1].y);
    const float length = std::max(along.back(), 1e-6f);
    for (size_t k = 0; k < profile.size(); ++k) {
        const ProfilePoint& p = profile[k];
        for (int j = 0; j <= slices; ++j) {
            const float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(slices);
            const float c = std::cos(phi), s = std::sin(phi);
            addVertex(m, {p.radius * c, p.y, p.radius * s}, glm::normalize(Vec3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                      {static_cast<float>(j) / static_cast<float>(slices), 1 - along[k] / length});
        }
    }
    const auto row = static_cast<uint32_t>(slices + 1);
    for (uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (uint32_t j = 0; j < static_cast<uint32_t>(slices); ++j) {
            const uint32_t a = k * row + j, b = (k + 1) * row + j;
            addQuad(m, a, b, b + 1, a + 1);
        }
    return m;
}

/// Arcs of a unit-diameter circle, from angle t0 to t1 (0 at the top), raised by `lift`.
void addArc(std::vector<ProfilePoint>& out, float t0, float t1, float lift, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({0.5f * std::sin(t), lift + 0.5f * std::cos(t), {std::sin(t), std::cos(t)}});
    }
}

Mesh sphere() {
    std::vector<ProfilePoint> p;
    addArc(p, 0, kPi, 0, kStacks);
    return revolve(p, kSlices);
}

Mesh capsule() {
    // The standard capsule (a 1-wide cylinder of height 1 between two
    // half-spheres: 1 x 2 x 1), pressed into a unit extent; a size of
    // (1, 2, 1) draws the standard capsule again.
    std::vector<ProfilePoint> p;
    addArc(p, 0, kPi / 2, 0.5f, kStacks / 2);
    addArc(p, kPi / 2, kPi, -0.5f, kStacks / 2);
    for (auto& q : p) {
        q.y *= 0.5f;
        q.normal = glm::normalize(Vec2(q.normal.x, q.normal.y * 2));
    }
    return revolve(p, kSlices);
}

Mesh cylinder() {
    return revolve({{0, 0.5f, {0, 1}}, {0.5f, 0.5f, {0, 1}}, {0.5f, 0.5f, {1, 0}},
                    {0.5f, -0.5f, {1, 0}}, {0.5f, -0.5f, {0, -1}}, {0, -0.5f, {0, -1}}},
                   kSlices);
}

/// A face's uv at a point of a box's surface, laid as box() lays them: u to
/// the right and v down as the face is seen from outside.
Vec2 faceUv(Vec3 p, Vec3 half, int axis, float sign) {
    Vec3 n(0);
    n[axis] = sign;
    const Vec3 up = axis == 1 ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Vec3 right = glm::cross(up, -n);
    const float rx = glm::dot(glm::abs(right), half), uy = glm::dot(glm::abs(up), half);
    return {0.5f + glm::dot(p, right) / (2 * rx), 0.5f - glm::dot(p, up) / (2 * uy)};
}

/// Grid steps along one axis of a rounded box: the flat middle in one step,
/// each rounded band in `segments`.
std::vector<float> roundedSteps(float half, float radius, int segments) {
    std::vector<float> out;
    const float inner = half - radius;
    if (radius > 1e-5f)
        for (int i = 0; i < segments; ++i) out.push_back(-half + radius * static_cast<float>(i) / static_cast<float>(segments));
    out.push_back(-inner);
    if (inner > 1e-5f) out.push_back(inner);
    if (radius > 1e-5f)
        for (int i = 1; i <= segments; ++i) out.push_back(inner + radius * static_cast<float>(i) / static_cast<float>(segments));
    return out;
}
} // namespace

Mesh primitiveMesh(Shape shape) {
    switch (shape) {
        case Shape::Box: return box();
        case Shape::Sphere: return sphere();
        case Shape::Capsule: return capsule();
        case Shape::Cylinder: return cylinder();
        case Shape::Plane: return plane();
    }
    return box();
}

const std::shared_ptr<const Mesh>& sharedPrimitive(Shape shape) {
    static const std::array<std::shared_ptr<const Mesh>, 5> meshes{
        share(primitiveMesh(Shape::Box)), share(primitiveMesh(Shape::Sphere)), share(primitiveMesh(Shape::Capsule)),
        share(primitiveMesh(Shape::Cylinder)), share(primitiveMesh(Shape::Plane))};
    return meshes[static_cast<size_t>(shape)];
}

Mesh roundedBox(Vec3 size, float radius, int segments) {
    const Vec3 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const Vec3 inner = half - Vec3(radius);
    Mesh m;
    // Each face is a grid on the box's surface, pulled onto the rounded shell:
    // a point's nearest point on the inner box, plus the radius along the way out.
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        const std::vector<float> us = roundedSteps(half[ua], radius, segments);
        const std::vector<float> vs = roundedSteps(half[va], radius, segments);
        for (float sign : {-1.0f, 1.0f}) {
            const auto base = static_cast<uint32_t>(m.positions.size());
            for (float v : vs)
                for (float u : us) {
                    Vec3 p(0);
                    p[axis] = sign * half[axis];
                    p[ua] = u;
                    p[va] = v;
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    Vec3 n = p - core;
                    const float len = glm::length(n);
                    n = len > 1e-6f ? n / len : Vec3(0);
                    if (len <= 1e-6f) n[axis] = sign;
                    const Vec3 at = radius > 1e-5f ? core + n * radius : p;
                    addVertex(m, at, n, faceUv(p, half, axis, sign));
                }
            const auto w = static_cast<uint32_t>(us.size());
            for (uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (uint32_t i = 0; i + 1 < w; ++i) {
                    const uint32_t a = base + j * w + i;
                    addQuad(m, a, a + 1, a + w + 1, a + w);
                }
        }
    }
    return m;
}

Mesh lathe(const std::vector<LathePoint>& outline, int slices) {
    std::vector<ProfilePoint> profile;
    const size_t n = outline.size();
    auto same = [&](size_t a, size_t b) {
        return std::abs(outline[a].radius - outline[b].radius) < 1e-6f && std::abs(outline[a].y - outline[b].y) < 1e-6f;
    };
    auto slope = [&](size_t a, size_t b) {
        const Vec2 t(outline[b].radius - outline[a].radius, outline[b].y - outline[a].y);
        const float len = glm::length(t);
        return len > 1e-7f ? Vec2(t.y, -t.x) / len : Vec2(0);
    };
    for (size_t i = 0; i < n; ++i) {
        // A repeated point is a sharp corner: each copy takes the side it belongs to.
        Vec2 in(0), out(0);
        if (i > 0 && !same(i - 1, i)) in = slope(i - 1, i);
        if (i + 1 < n && !same(i, i + 1)) out = slope(i, i + 1);
        const bool cornerBefore = i > 0 && same(i - 1, i), cornerAfter = i + 1 < n && same(i, i + 1);
        Vec2 normal = cornerAfter ? in : cornerBefore ? out : in + out;
        if (glm::dot(normal, normal) < 1e-12f) normal = in + out;
        if (glm::dot(normal, normal) < 1e-12f) normal = {1, 0};
        profile.push_back({outline[i].radius, outline[i].y, glm::normalize(normal)});
    }
    Mesh m = revolve(profile, std::max(slices, 3));
    // Rows of a repeated point share positions: keep the mesh free of the
    // zero-width quads between them (addTriangle has dropped them already).
    return m;
}

Mesh extrude(const std::vector<Vec2>& outline, float depth) {
    Mesh m;
    if (outline.size() < 3) return m;
    Vec2 centre(0), lo(1e9f), hi(-1e9f);
    for (Vec2 p : outline) {
        centre += p;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    centre /= static_cast<float>(outline.size());
    const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
    const float z = depth * 0.5f;
    auto uvOf = [&](Vec2 p) { return Vec2((p.x - lo.x) / span.x, 1 - (p.y - lo.y) / span.y); };
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 n(0, 0, side);
        const uint32_t c = addVertex(m, {centre, side * z}, n, uvOf(centre));
        const auto first = static_cast<uint32_t>(m.positions.size());
        for (Vec2 p : outline) addVertex(m, {p, side * z}, n, uvOf(p));
        for (uint32_t i = 0; i < outline.size(); ++i)
            addTriangle(m, c, first + i, first + (i + 1) % static_cast<uint32_t>(outline.size()));
    }
    float along = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 d = b - a;
        const float len = glm::length(d);
        if (len < 1e-7f) continue;
        Vec2 n2(d.y / len, -d.x / len);
        if (glm::dot(n2, (a + b) * 0.5f - centre) < 0) n2 = -n2;
        const Vec3 n(n2, 0);
        const uint32_t p0 = addVertex(m, {a, -z}, n, {along, 1});
        const uint32_t p1 = addVertex(m, {b, -z}, n, {along + len, 1});
        const uint32_t p2 = addVertex(m, {b, z}, n, {along + len, 0});
        const uint32_t p3 = addVertex(m, {a, z}, n, {along, 0});
        addQuad(m, p0, p1, p2, p3);
        along += len;
    }
    return m;
}

void append(Mesh& into, const Mesh& part, Vec3 position, Quat rotation, Vec3 scale) {
    const auto base = static_cast<uint32_t>(into.positions.size());
    const Vec3 inverse = 1.0f / glm::max(glm::abs(scale), Vec3(1e-8f)) * glm::sign(scale);
    for (size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(position + rotation * (part.positions[i] * scale));
        into.normals.push_back(glm::normalize(rotation * (part.normals[i] * inverse)));
        into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2(0));
    }
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        into.indices.push_back(base + part.indices[i]);
        into.indices.push_back(base + part.indices[i + (mirrored ? 2 : 1)]);
        into.indices.push_back(base + part.indices[i + (mirrored ? 1 : 2)]);
    }
}

MeshBounds bounds(const Mesh& mesh) {
    if (mesh.positions.empty()) return {};
    MeshBounds b{mesh.positions[0], mesh.positions[0]};
    for (const Vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

int degenerateTriangles(const Mesh& mesh) {
    int count = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        if (glm::length(glm::cross(b - a, c - a)) < 1e-9f) ++count;
    }
    return count;
}

} // namespace eng
