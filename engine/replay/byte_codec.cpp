/*
 * Packs values into a growing string and unpacks them in the same order and widths, so a change to
 * a write here needs the same change to its read. Reads go through take, which checks the length
 * left before at_ moves. A failure lasts: once failed_ is set, later reads give zero or an empty
 * text, so a caller can make several reads and ask failed() once at the end.
 */
#include "engine/replay/byte_codec.hpp"

#include <array>
#include <cstring>

namespace eng {

// Seven bits to a byte, lowest first, the top bit saying that more follow: 300 goes out as 0xAC
// 0x02.
void ByteWriter::varint(uint64_t v) {
    while (v >= 0x80) {
        u8(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    u8(static_cast<uint8_t>(v));
}

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
}

void ByteWriter::text(std::string_view s) {
    varint(s.size());
    out_.append(s);
}

bool ByteReader::take(size_t n) {
    // at_ never passes the end, so the subtraction cannot wrap, as at_ + n could for a huge n.
    if (failed_ || n > in_.size() - at_) {
        failed_ = true;
        return false;
    }
    return true;
}

uint8_t ByteReader::u8() {
    if (!take(1)) return 0;
    return static_cast<uint8_t>(in_[at_++]);
}

uint64_t ByteReader::varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const uint8_t b = u8();
        if (failed_) return 0;
        v |= static_cast<uint64_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    failed_ = true;   // more than ten bytes: no number of ours
    return 0;
}

uint32_t ByteReader::u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(u8()) << (8 * i);
    return failed_ ? 0 : v;
}

uint64_t ByteReader::u64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(u8()) << (8 * i);
    return failed_ ? 0 : v;
}

float ByteReader::f32() {
    const uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

std::string ByteReader::text(size_t most) {
    const uint64_t n = varint();
    // Failing first makes take refuse, so an overlong size allocates nothing.
    if (n > most) failed_ = true;
    if (!take(static_cast<size_t>(n))) return {};
    std::string s(in_.substr(at_, static_cast<size_t>(n)));
    at_ += static_cast<size_t>(n);
    return s;
}

uint32_t crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = table[(c ^ static_cast<uint8_t>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace eng
