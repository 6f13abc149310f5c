/*
 * Builds complete record streams in memory, for one class of texts and float arrays or for one
 * boxed integer. Each function starts an Out with the header, appends the records in stream order
 * and closes with MessageEnd. Out only appends and never goes back, so ids and counts must be
 * known when they are written.
 */
#include "engine/nrbf/nrbf_writer.hpp"

#include <bit>

namespace eng::nrbf {

namespace {

// The header names kRootId as the root, so the main record must carry the same id. Member ids
// start after kLibraryId.
constexpr std::int32_t kRootId = 1, kLibraryId = 2;

class Out {
public:
    Bytes bytes;

    void u8(std::uint8_t v) { bytes.push_back(v); }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        // Lowest byte first, from an unsigned copy so that negative values shift plainly: 300
        // becomes 2C 01 00 00.
        for (int s = 0; s < 32; s += 8) u8(static_cast<std::uint8_t>(u >> s));
    }
    void f32(float v) { i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }
    /// A LengthPrefixedString: the UTF-8 byte length, 7 bits a byte, low bits first.
    void text(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // The loop runs at least once, so an empty text still writes its length byte 0. For 300
        // the first byte is 2C with the high bit set, AC, and the second is 02.
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            u8(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void header() {
        record(RecordType::SerializedStreamHeader);
        i32(kRootId);
        i32(-1);
        i32(kMajorVersion);
        i32(kMinorVersion);
    }
};

} // namespace

Bytes writeClass(const std::string& className, const std::string& libraryName,
                 const std::vector<WrittenMember>& members) {
    Out o;
    o.header();
    // The library comes before the class because the class refers to it by id, and the reader
    // refuses an undeclared one.
    o.record(RecordType::BinaryLibrary);
    o.i32(kLibraryId);
    o.text(libraryName);

    o.record(RecordType::ClassWithMembersAndTypes);
    o.i32(kRootId);
    o.text(className);
    o.i32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) o.text(m.name);
    auto isText = [](const WrittenMember& m) { return std::holds_alternative<std::string>(m.value); };
    for (const auto& m : members)
        o.u8(static_cast<std::uint8_t>(isText(m) ? BinaryType::String : BinaryType::PrimitiveArray));
    // Only the arrays have extra type information, their item type; a string member adds nothing
    // here.
    for (const auto& m : members)
        if (!isText(m)) o.u8(static_cast<std::uint8_t>(PrimitiveType::Single));
    o.i32(kLibraryId);

    // Member values: texts inline, arrays by reference to records that follow.
    std::int32_t nextId = kLibraryId + 1;
    // Holds pointers into members, which stay valid because members is not changed during the
    // call.
    std::vector<std::pair<std::int32_t, const std::vector<float>*>> arrays;
    for (const auto& m : members) {
        if (const auto* s = std::get_if<std::string>(&m.value)) {
            o.record(RecordType::BinaryObjectString);
            o.i32(nextId++);
            o.text(*s);
        } else {
            o.record(RecordType::MemberReference);
            // The id is written here and used up by nextId++ below, so the reference and the later
            // array record agree. For a text, an array and a text the ids are 3, 4 and 5, and
            // array 4 is written after text 5.
            o.i32(nextId);
            arrays.emplace_back(nextId++, &std::get<std::vector<float>>(m.value));
        }
    }
    for (const auto& [id, values] : arrays) {
        o.record(RecordType::ArraySinglePrimitive);
        o.i32(id);
        o.i32(static_cast<std::int32_t>(values->size()));
        o.u8(static_cast<std::uint8_t>(PrimitiveType::Single));
        for (float v : *values) o.f32(v);
    }
    o.record(RecordType::MessageEnd);
    // o.bytes is part of a local object, so without the move it would be copied.
    return std::move(o.bytes);
}

Bytes writeBoxedInt32(std::int32_t value) {
    Out o;
    o.header();
    o.record(RecordType::SystemClassWithMembersAndTypes);
    o.i32(kRootId);
    o.text("System.Int32");
    o.i32(1);
    o.text("m_value");
    o.u8(static_cast<std::uint8_t>(BinaryType::Primitive));
    o.u8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    // A Primitive member has no record byte of its own, so the bare four bytes follow the type
    // information.
    o.i32(value);
    o.record(RecordType::MessageEnd);
    return std::move(o.bytes);
}

} // namespace eng::nrbf
