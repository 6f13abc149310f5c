#pragma once
// One placement record of the placement store: where one placed copy stood at
// the end of the last frame. The fields are the stored form's members, in order.
namespace game {

struct Dekor {
    float transformx = 0;  ///< world position x
    float transformy = 0;  ///< world position y
    float transformz = 0;  ///< world position z
    float rotationx = 0;   ///< Euler angle about x, degrees (0 to 360)
    float rotationy = 0;   ///< Euler angle about y, degrees
    float rotationz = 0;   ///< Euler angle about z, degrees
};

} // namespace game
