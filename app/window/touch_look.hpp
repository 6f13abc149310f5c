#pragma once
// The phone's touch look layer: the first finger that lands on the right half
// of the screen drags the view; its movement each frame becomes the look axes
// "X" and "Y" (0 while no finger looks), as the rigid-body mover reads them.
#include <vector>

#include "engine/input.hpp"

namespace frontend {

/// Look axis units per dragged pixel, as for the mouse.
constexpr float kTouchAxisPerPixel = 0.1f;

class TouchLook {
public:
    /// Takes the touches handed to the engine for the next frame and writes the axes.
    void feed(const std::vector<eng::Touch>& touches, eng::Input& input);
    int lookFinger() const { return finger_; }

private:
    int finger_ = -1;
};

} // namespace frontend
