// The phone's touch look layer: the first finger landing on the right half
// drags the look axes "X" and "Y"; other fingers and rest leave them at 0.
#include <gtest/gtest.h>

#include "app/window/touch_look.hpp"

namespace {

using eng::TouchPhase;

TEST(TouchLook, TheRightHalfFingerDragsTheLookAxes) {
    eng::Input input;
    input.setScreenSize({1280, 720});
    frontend::TouchLook look;
    struct Frame { std::vector<eng::Touch> touches; float x, y; int finger; };
    const Frame frames[] = {
        {{{0, {100, 100}, {0, 0}, TouchPhase::Began}}, 0, 0, -1},                   // left half: the walk's
        {{{0, {150, 100}, {50, 0}, TouchPhase::Moved}, {1, {900, 300}, {0, 0}, TouchPhase::Began}}, 0, 0, 1},
        {{{1, {950, 280}, {50, -20}, TouchPhase::Moved}}, 5, -2, 1},                // y up: a drag down looks down
        {{{1, {950, 280}, {0, 0}, TouchPhase::Stationary}}, 0, 0, 1},
        {{{2, {1000, 300}, {0, 0}, TouchPhase::Began}, {1, {960, 280}, {10, 0}, TouchPhase::Ended}}, 1, 0, -1},
        {{{2, {1100, 300}, {100, 0}, TouchPhase::Moved}}, 0, 0, -1},               // landed while another looked
    };
    int i = 0;
    for (const Frame& f : frames) {
        look.feed(f.touches, input);
        input.beginFrame();
        EXPECT_FLOAT_EQ(input.axis("X"), f.x) << "frame " << i;
        EXPECT_FLOAT_EQ(input.axis("Y"), f.y) << "frame " << i;
        EXPECT_EQ(look.lookFinger(), f.finger) << "frame " << i;
        ++i;
    }
}

} // namespace
