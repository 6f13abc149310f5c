// The primitive meshes fill their unit extent and face outwards.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/window/mesh_shapes.hpp"

namespace {

TEST(MeshShapesTest, EachShapeFillsItsUnitExtentAndFacesOutwards) {
    const struct { eng::Shape shape; glm::vec3 extent; } cases[] = {
        {eng::Shape::Box, {1, 1, 1}},      {eng::Shape::Sphere, {1, 1, 1}},   {eng::Shape::Capsule, {1, 1, 1}},
        {eng::Shape::Cylinder, {1, 1, 1}}, {eng::Shape::Plane, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        const frontend::MeshData m = frontend::buildMesh(c.shape);
        ASSERT_EQ(m.positions.size(), m.normals.size());
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& p : m.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis] - lo[axis], c.extent[axis], 1e-4f);
            EXPECT_NEAR(hi[axis] + lo[axis], 0, 1e-4f);   // centred
        }
        for (const auto& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
        // (b - a) x (c - a) points away from the middle (up for the plane).
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], d = m.positions[m.indices[i + 2]];
            const glm::vec3 outward = c.shape == eng::Shape::Plane ? glm::vec3(0, 1, 0) : (a + b + d) / 3.0f;
            ASSERT_GT(glm::dot(glm::cross(b - a, d - a), outward), 0) << "triangle " << i / 3;
        }
    }
}

TEST(MeshShapesTest, TheCapsuleIsTheStandardCapsuleWhenTwiceAsTallAsWide) {
    // Stretched to 1 x 2 x 1, its sides are straight from y = -0.5 to 0.5 at radius 0.5.
    const frontend::MeshData m = frontend::buildMesh(eng::Shape::Capsule);
    int onSide = 0;
    for (const auto& p : m.positions) {
        const float y = p.y * 2, r = std::hypot(p.x, p.z);
        if (std::abs(y) <= 0.5f + 1e-4f) {
            EXPECT_NEAR(r, 0.5f, 1e-4f);
            ++onSide;
        } else {
            // On a half-sphere of radius 0.5 around (0, +-0.5, 0).
            EXPECT_NEAR(std::hypot(r, std::abs(y) - 0.5f), 0.5f, 1e-4f);
        }
    }
    EXPECT_GT(onSide, 0);
}

} // namespace
