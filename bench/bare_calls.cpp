/*
 * Gives the loop a BareBase whose overrides only bump a counter, so a step costs little beyond its
 * call.
 */
#include "bench/bare_calls.hpp"

namespace bench {

namespace {
struct BareCounter : BareBase {
    int frames = 0, afters = 0, steps = 0;
    void frame() override { ++frames; }
    void afterFrame() override { ++afters; }
    void physicsStep() override { ++steps; }
};
} // namespace

std::unique_ptr<BareBase> makeBareCounter() { return std::make_unique<BareCounter>(); }

} // namespace bench
