#pragma once
// The MS-NRBF binary object format: the record, member-type and primitive
// enumerations, and the one table of primitive sizes that the reader and the
// writer share. Everything is little-endian.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::nrbf {

using Bytes = std::vector<std::uint8_t>;

/// The byte that opens every record.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// How a class member (or an array item) is stored.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// What a primitive's bytes mean once read.
enum class PrimitiveClass : std::uint8_t { Invalid, Boolean, Signed, Unsigned, Float, Text, Char };

struct PrimitiveInfo {
    PrimitiveClass cls;
    std::uint8_t size;   ///< fixed byte size; 0 for the variable ones (Char, Decimal, String)
};

/// The table of primitives, by their enumeration value; unknown values are Invalid.
PrimitiveInfo primitiveInfo(std::uint8_t type);

/// BinaryArray shapes (only single-dimensional ones are read).
enum class BinaryArrayType : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2, SingleOffset = 3 };

inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;
inline constexpr std::uint32_t kMaxStringLength = 0x7fffffffu;

} // namespace eng::nrbf
