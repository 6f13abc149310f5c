/*
 * Turns a whole text into a number or nothing, using std::from_chars, which ignores the locale and
 * skips no spaces.
 */
#include "engine/parse_number.hpp"

#include <charconv>
#include <cmath>

namespace eng {

namespace {
template <class T, class... Extra>
std::optional<T> parseAll(std::string_view text, Extra... extra) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, extra...);
    // Stopping early counts as failure: "12abc" parses as 12 but leaves "abc", so it is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool decimalDigitsOnly(std::string_view text) {
    // from_chars takes "inf", "nan" and "infinity"; a person's number is digits.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return false;
    // Only a leading plus is refused; "1e+3" keeps its sign in the exponent.
    return !text.empty() && text.front() != '+';
}
} // namespace

std::optional<double> parseDecimal(std::string_view text) {
    if (!decimalDigitsOnly(text)) return std::nullopt;
    auto v = parseAll<double>(text, std::chars_format::general);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<int64_t> parseWhole(std::string_view text) { return parseAll<int64_t>(text, 10); }

// For unsigned types from_chars takes no minus sign, so "-1" fails and does not wrap round.
std::optional<uint64_t> parseUnsigned(std::string_view text) { return parseAll<uint64_t>(text, 10); }

} // namespace eng
