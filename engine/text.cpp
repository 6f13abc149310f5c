/*
 * Prints the float once to 7 digits to learn its decimal exponent, which then selects exponent or
 * fixed form; both drop trailing zeros.
 */
#include "engine/text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

std::string plainDecimal(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6E", static_cast<double>(v));   // 7 significant digits
    // Exponent of the value once rounded to 7 digits.
    int exponent = std::atoi(std::strchr(buf, 'E') + 1);
    if (exponent >= 7 || exponent < -5) {
        // Mantissa without trailing zeros, exponent with sign and two digits.
        std::string s(buf, std::strchr(buf, 'E'));
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return s + e;
    }
    // Seven digits leave 6 - exponent after the point: 123.45 has exponent 2, so 4 decimals print
    // "123.4500", trimmed below to "123.45".
    int decimals = 6 - exponent;
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, static_cast<double>(v));
    std::string s(buf);
    // With exponent 6 no point is printed, and the zeros of "1000000" belong to the number.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

} // namespace eng
