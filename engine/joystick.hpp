#pragma once
// An on-screen movement stick. The window's touch layer writes its value;
// behaviours only read it.
#include "engine/component.hpp"
#include "engine/ui.hpp"

namespace eng {

class Joystick : public ComponentOf<Joystick>, public Widget {
public:
    float horizontal = 0;   ///< -1 (left) .. 1 (right); 0 at rest
    float vertical = 0;     ///< -1 (back) .. 1 (forward); 0 at rest
};

} // namespace eng
