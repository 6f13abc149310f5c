#include "engine/nrbf/nrbf_format.hpp"

#include <array>

namespace eng::nrbf {

namespace {
using C = PrimitiveClass;
constexpr std::array<PrimitiveInfo, 19> kPrimitives{{
    {C::Invalid, 0},   // 0
    {C::Boolean, 1},   // 1 Boolean
    {C::Unsigned, 1},  // 2 Byte
    {C::Char, 0},      // 3 Char: one UTF-8 character, 1 to 4 bytes
    {C::Invalid, 0},   // 4 (unused)
    {C::Text, 0},      // 5 Decimal: its decimal text, length-prefixed
    {C::Float, 8},     // 6 Double
    {C::Signed, 2},    // 7 Int16
    {C::Signed, 4},    // 8 Int32
    {C::Signed, 8},    // 9 Int64
    {C::Signed, 1},    // 10 SByte
    {C::Float, 4},     // 11 Single
    {C::Signed, 8},    // 12 TimeSpan: 100 ns ticks
    {C::Unsigned, 8},  // 13 DateTime: ticks and kind bits
    {C::Unsigned, 2},  // 14 UInt16
    {C::Unsigned, 4},  // 15 UInt32
    {C::Unsigned, 8},  // 16 UInt64
    {C::Invalid, 0},   // 17 Null: never a stored value
    {C::Text, 0},      // 18 String
}};
} // namespace

PrimitiveInfo primitiveInfo(std::uint8_t type) {
    return type < kPrimitives.size() ? kPrimitives[type] : PrimitiveInfo{C::Invalid, 0};
}

} // namespace eng::nrbf
