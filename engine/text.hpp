#pragma once
// Texts shown to the player: the plain decimal form of a float.
#include <string>

namespace eng {

/// Up to 7 significant digits, exponent form beyond: 0 -> "0", 0.1 -> "0.1",
/// 1234567 -> "1234567", 12345678 -> "1.234568E+07".
std::string plainDecimal(float v);

} // namespace eng
