#pragma once
// Strict number parsing for text typed by people: the console and the command
// line. The whole text must be the number: no spaces, no hexadecimal, no
// "inf" or "nan", nothing left over; out of range is no number at all.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

/// A finite decimal number ("12", "-0.5", "1e3"); nothing for anything else.
std::optional<double> parseDecimal(std::string_view text);
/// A whole decimal number that fits 64 bits ("-12"); no "+", no spaces.
std::optional<int64_t> parseWhole(std::string_view text);
/// A whole decimal number from 0 to 2^64-1; no sign at all.
std::optional<uint64_t> parseUnsigned(std::string_view text);

} // namespace eng
