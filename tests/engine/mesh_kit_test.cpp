// The mesh kit: every mesh it makes is sane (no collapsed triangles, unit
// normals, one uv per vertex), fills the extent it is asked for and faces
// outwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/mesh_kit.hpp"

namespace {

using eng::Mesh;
using eng::Vec3;

// Builds meshes with the kit and measures them instead of comparing them with stored vertices.
// expectSane checks that the lists fit together, expectOutwards checks which way the triangles are
// wound, and the tests add the extent from eng::bounds. expectSane is called first, since the
// outward check uses the indices without testing their range.
void expectSane(const Mesh& m) {
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    EXPECT_EQ(eng::degenerateTriangles(m), 0);
    for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
}

/// Every triangle of a convex solid faces away from its middle.
void expectOutwards(const Mesh& m) {
    const eng::MeshBounds b = eng::bounds(m);
    // This point must lie inside the solid for the test to hold; the prism's is (0, 0.5, 0), where
    // its outline is half a unit wide.
    const Vec3 middle = (b.min + b.max) * 0.5f;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], c = m.positions[m.indices[i + 1]], d = m.positions[m.indices[i + 2]];
        // The cross product of two edges points to the side the winding faces, and the dot product
        // is positive when that side looks away from the middle. The stored normals play no part.
        ASSERT_GT(glm::dot(glm::cross(c - a, d - a), (a + c + d) / 3.0f - middle), 0) << "triangle " << i / 3;
    }
}

TEST(MeshKitTest, KitMeshesFillTheirExtentFaceOutwardsAndHaveNoCollapsedTriangles) {
    const struct {
        std::string name;
        std::function<Mesh()> make;
        Vec3 min, max;
        bool convex;
    } cases[] = {
        {"rounded box", [] { return eng::roundedBox({2, 1, 0.5f}, 0.1f, 3); }, {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}, true},
        {"sharp box", [] { return eng::roundedBox({2, 1, 0.5f}, 0, 3); }, {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}, true},
        // A radius larger than the box allows is clamped: a pill of a box, still closed.
        {"clamped radius", [] { return eng::roundedBox({1, 0.2f, 1}, 5, 2); }, {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}, true},
        {"can", [] { return eng::lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 1}}, 12); },
         {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, true},
        {"bottle", [] { return eng::lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.6f}, {0.2f, 0.85f}, {0.2f, 1}, {0, 1}}, 16); },
         {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, false},
        {"prism", [] { return eng::extrude({{-0.5f, 0}, {0.5f, 0}, {0, 1}}, 2); }, {-0.5f, 0, -1}, {0.5f, 1, 1}, true},
        {"hexagon", [] {
             std::vector<eng::Vec2> ring;
             // The corners are 60 degrees apart, so the ring reaches 1 along x but only sin 60, or
             // 0.8660254, along y.
             for (int i = 0; i < 6; ++i) ring.push_back({std::cos(i * 1.0471976f), std::sin(i * 1.0471976f)});
             return eng::extrude(ring, 0.2f);
         }, {-1, -0.8660254f, -0.1f}, {1, 0.8660254f, 0.1f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.make();
        expectSane(m);
        const eng::MeshBounds b = eng::bounds(m);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4f);
        }
        // The bottle narrows to 0.2 and then rises straight, which leaves a hollow corner, so it
        // skips this check.
        if (c.convex) expectOutwards(m);
    }
}

TEST(MeshKitTest, ARepeatedOutlinePointIsASharpCorner) {
    // A can's rim is drawn twice: once as the lid's edge facing up, once as the
    // side's top facing out; without the repeat the rim would face half-way.
    const Mesh sharp = eng::lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 1}}, 8);
    const Mesh soft = eng::lathe({{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}, 8);
    // Counts vertices on the top edge, at height 1 and radius 0.5, whose normal points straight up
    // or lies level. A blended normal falls between the two and is counted by neither.
    auto rim = [](const Mesh& m, bool up) {
        int n = 0;
        for (size_t i = 0; i < m.positions.size(); ++i)
            if (m.positions[i].y > 0.999f && std::hypot(m.positions[i].x, m.positions[i].z) > 0.499f)
                n += up ? m.normals[i].y > 0.999f : std::abs(m.normals[i].y) < 1e-4f;
        return n;
    };
    EXPECT_GT(rim(sharp, true), 0);
    EXPECT_GT(rim(sharp, false), 0);
    EXPECT_EQ(rim(soft, true) + rim(soft, false), 0);
}

TEST(MeshKitTest, AppendedPartsMoveTurnAndScaleAndAMirrorKeepsThemFacingOut) {
    const Mesh part = eng::roundedBox({1, 1, 1}, 0.1f, 2);
    // The second scale mirrors along x, which reverses the winding; expectOutwards fails unless
    // append turns it back.
    for (const Vec3 scale : {Vec3(1, 2, 1), Vec3(-1, 1, 1)}) {
        SCOPED_TRACE(scale.x);
        Mesh into;
        eng::append(into, part, {10, 0, 0}, eng::quatFromEuler({0, 90, 0}), scale);
        expectSane(into);
        const eng::MeshBounds b = eng::bounds(into);
        // The part is centred on its own origin, so neither turn nor scale moves its middle away
        // from the offset of 10.
        EXPECT_NEAR((b.min.x + b.max.x) / 2, 10, 1e-4f);
        EXPECT_NEAR(b.max.y - b.min.y, std::abs(scale.y), 1e-4f);
        expectOutwards(into);
    }
}

TEST(MeshKitTest, TheSharedPrimitivesAreMadeOnceAndFillAUnitExtent) {
    // Pointers are compared, not contents: both calls must hand out the same mesh.
    EXPECT_EQ(eng::sharedPrimitive(eng::Shape::Box).get(), eng::sharedPrimitive(eng::Shape::Box).get());
    for (auto s : {eng::Shape::Box, eng::Shape::Sphere, eng::Shape::Capsule, eng::Shape::Cylinder}) {
        const Mesh& m = *eng::sharedPrimitive(s);
        expectSane(m);
        expectOutwards(m);
        const eng::MeshBounds b = eng::bounds(m);
        EXPECT_NEAR(b.max.x - b.min.x, 1, 1e-4f);
    }
}

} // namespace
