#pragma once
// Little-endian bytes for recordings: variable-length whole numbers, floats by
// their bits (so a replay gets exactly the value recorded) and sized texts. A
// reader never reads past its end: a short or bad input only sets `failed`.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class ByteWriter {
public:
    void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void varint(uint64_t v);
    /// Small negative and positive numbers stay short (zig-zag).
    void signedVarint(int64_t v) { varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void u32(uint32_t v);
    void u64(uint64_t v);
    void f32(float v);
    void text(std::string_view s);
    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view in) : in_(in) {}
    uint8_t u8();
    uint64_t varint();
    int64_t signedVarint() {
        const uint64_t v = varint();
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    uint32_t u32();
    uint64_t u64();
    float f32();
    /// A text of at most `most` bytes.
    std::string text(size_t most = 1u << 26);
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == in_.size(); }
    size_t left() const { return in_.size() - at_; }

private:
    bool take(size_t n);
    std::string_view in_;
    size_t at_ = 0;
    bool failed_ = false;
};

/// CRC-32 (the zlib polynomial) of `bytes`.
uint32_t crc32(std::string_view bytes);

} // namespace eng
