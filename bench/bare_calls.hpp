#pragma once
// The floor of the frame loop: plain objects with three virtual steps. Made
// in their own file so that the loop calling them cannot see the type and
// must make real virtual calls, as the scene does.
#include <memory>

namespace bench {

struct BareBase {
    virtual ~BareBase() = default;
    virtual void frame() = 0;
    virtual void afterFrame() = 0;
    virtual void physicsStep() = 0;
};

/// One object whose steps count their calls.
std::unique_ptr<BareBase> makeBareCounter();

} // namespace bench
