/*
 * Checks, repairs and escapes text byte by byte. validUtf8 and repairUtf8 both step along by
 * sequenceAt, which gives the length to move on by, or 0 where nothing well-formed starts.
 * printable stands apart and escapes single bytes without regard to UTF-8.
 */
#include "engine/safe_text.hpp"

#include <cstdint>

namespace eng {

namespace {
/// Length of the well-formed UTF-8 sequence at `i`, or 0 if there is none.
size_t sequenceAt(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = byte(i);
    if (b < 0x80) return 1;
    size_t len = 0;
    uint32_t lo = 0x80, hi = 0xBF;   // bounds of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) lo = 0xA0;        // overlong
        if (b == 0xED) hi = 0x9F;        // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) lo = 0x90;        // overlong
        if (b == 0xF4) hi = 0x8F;        // beyond U+10FFFF
    } else return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + len > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return len;
}
} // namespace

bool validUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string repairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceAt(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is passed over, so E2 82 41 gives two U+FFFD and keeps the A.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string printable(std::string_view text, size_t limit) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // Tested before each byte, so an escape may overrun: with limit 200, 199 characters and
        // one \x0a make 203, and the mark makes 206.
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        const auto b = static_cast<uint8_t>(c);
        // A backslash is doubled below, so that a literal \x in the text can be told from an
        // escape.
        if (b >= 0x20 && b < 0x7f && b != '\\') out += c;
        else if (b == '\\') out += "\\\\";
        else {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

} // namespace eng
