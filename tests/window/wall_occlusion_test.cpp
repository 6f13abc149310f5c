// A wall's face hides only what lies wholly behind it, inside its outline
// as the camera sees it, and only where the face itself is drawn.
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "app/window/wall_occlusion.hpp"

namespace {

glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1), centre), size); }

TEST(WallOcclusionTest, AWallHidesWhatLiesWhollyBehindItAndWithinItsOutline) {
    // The camera at the origin looks along +z at a wall 10 wide, 4 high and
    // 0.2 thick, its near face 5 ahead. A mesh lies within [-1, 1] under its
    // model: a model of size 0.5 reaches 0.5 from its centre.
    const glm::mat4 wall = boxAt({0, 0, 5.1f}, {10, 4, 0.2f});
    struct Case {
        const char* what;
        glm::vec3 centre;
        float half;
        bool hidden;
    } cases[] = {
        {"a box well behind the wall", {0, 0, 10}, 0.5f, true},
        {"a box just behind the wall", {0, 0, 5.75f}, 0.5f, true},
        {"a box reaching into the wall's thickness", {0, 0, 5.4f}, 0.5f, false},
        {"a box before the wall", {0, 0, 3}, 0.5f, false},
        {"a box behind the wall, peeking out past its side", {9, 0, 10}, 0.5f, false},
        {"a box behind the wall, over its top as seen from the camera", {0, 3.5f, 8}, 0.5f, false},
        {"a box far behind, inside the wall's outline by perspective", {8, 0, 30}, 1.0f, true},
        {"a box behind the camera", {0, 0, -10}, 0.5f, false},
    };
    frontend::WallOcclusion walls({0, 0, 0}, {0, 0, 1}, 0.1f, 1000);
    walls.offer(wall);
    walls.choose();
    ASSERT_EQ(walls.faceCount(), 1u);
    for (const Case& c : cases) EXPECT_EQ(walls.hides(boxAt(c.centre, glm::vec3(c.half))), c.hidden) << c.what;
}

TEST(WallOcclusionTest, AFaceHidesNothingWhereItIsNotDrawnOrTooSmallToMatter) {
    const glm::mat4 behind = boxAt({0, 0, 10}, glm::vec3(0.5f));
    struct Case {
        const char* what;
        glm::vec3 eye;
        float nearClip;
        glm::mat4 wall;
    } cases[] = {
        // The face's part before the near clip is cut away, and the sight line passes there.
        {"the face nearer than the near clip", {0, 0, 0}, 6, boxAt({0, 0, 5.1f}, {10, 4, 0.2f})},
        {"the camera inside the box", {0, 0, 5}, 0.1f, boxAt({0, 0, 5}, {20, 20, 20})},
        {"a flat box", {0, 0, 0}, 0.1f, boxAt({0, 0, 5}, {10, 4, 0})},
        {"a small box far away", {0, 0, 0}, 0.1f, boxAt({0, 0, 200}, {1, 1, 0.2f})},
    };
    for (const Case& c : cases) {
        frontend::WallOcclusion walls(c.eye, {0, 0, 1}, c.nearClip, 1000);
        walls.offer(c.wall);
        walls.choose();
        EXPECT_FALSE(walls.hides(c.eye.z > 1 ? boxAt({0, 0, 40}, glm::vec3(0.5f)) : behind)) << c.what;
    }
}

TEST(WallOcclusionTest, ARotatedWallHidesByTheFaceTurnedToTheCamera) {
    // A wall turned a quarter round: 10 long along z, its face towards the camera at x = 4.9.
    const glm::mat4 wall = glm::scale(glm::rotate(glm::translate(glm::mat4(1), glm::vec3(5, 0, 8)), glm::radians(90.0f), glm::vec3(0, 1, 0)),
                                      glm::vec3(10, 4, 0.2f));
    frontend::WallOcclusion walls({0, 0, 0}, glm::normalize(glm::vec3(1, 0, 1)), 0.1f, 1000);
    walls.offer(wall);
    walls.choose();
    EXPECT_TRUE(walls.hides(boxAt({8, 0, 8}, glm::vec3(0.5f))));
    EXPECT_FALSE(walls.hides(boxAt({3, 0, 8}, glm::vec3(0.5f))));
}

} // namespace
