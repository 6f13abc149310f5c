// The MS-NRBF codec: our files byte for byte as the format has them, the
// other shapes a conforming writer may choose, and hostile input.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/nrbf/nrbf_reader.hpp"
#include "engine/nrbf/nrbf_writer.hpp"

namespace {

using eng::nrbf::Bytes;

// Turns each pair of hex digits into one byte, so "0b40" gives 0x0b, 0x40. A lone last digit is
// dropped, because the loop needs i + 1 inside the string. std::stoi throws on a pair that does
// not start as a number, and for the constants below that happens during static initialisation,
// before any test runs.
Bytes fromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// A product record, ProdukData "13" at (-440.5, 5.7, -460.25), angles (0, 90, 0),
// and a count file holding 5, as the format's documentation lays them out.
const Bytes kProductRecord = fromHex(
    "0001000000ffffffff01000000000000000c020000003f4c6170616b7269612c2056657273696f6e3d312e302e302e302c2043756c7475"
    "72653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000000a50726f64756b4461746103000000046e616d"
    "6508706f736974696f6e08726f746174696f6e0107070b0b020000000603000000023133090400000009050000000f0400000003000000"
    "0b0040dcc36666b6400020e6c30f05000000030000000b000000000000b442000000000b");
const Bytes kCountFive = fromHex(
    "0001000000ffffffff010000000000000004010000000c53797374656d2e496e74333201000000076d5f76616c75650008050000000b");
// Its text is part of the bytes that kProductRecord is compared with, so changing a character here
// breaks the exact match.
const char* kLibrary = "Lapakria, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Builds streams by hand, the way the format's tables describe them.
struct Stream {
    // The stream so far. Every method appends here and returns the same object, so calls chain in
    // wire order. Nothing is checked, which lets the tests write malformed records as easily as
    // good ones.
    Bytes b;
    Stream& u8(int v) { b.push_back(static_cast<uint8_t>(v)); return *this; }
    Stream& i32(int32_t v) {
        // Little-endian, lowest byte first: 600 (0x258) becomes 58 02 00 00. The cast to unsigned
        // makes the shift well defined for negative values, so -1 becomes ff ff ff ff.
        for (int s = 0; s < 32; s += 8) u8((static_cast<uint32_t>(v) >> s) & 0xff);
        return *this;
    }
    Stream& f32(float f) { uint32_t u; std::memcpy(&u, &f, 4); return i32(static_cast<int32_t>(u)); }
    Stream& f64(double d) {
        uint64_t u; std::memcpy(&u, &d, 8);
        for (int s = 0; s < 64; s += 8) u8((u >> s) & 0xff);
        return *this;
    }
    // Writes the length as a single byte, which is right only up to 127 characters. From 128 on,
    // the top bit would mean that another length byte follows, so tests that need longer prefixes
    // spell them out with u8.
    Stream& str(const std::string& s) { u8(static_cast<int>(s.size())); b.insert(b.end(), s.begin(), s.end()); return *this; }
    // Record kind 0, then the root's object id, header id -1 and version 1.0. The root id must
    // match a record written later, or the read fails.
    Stream& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Stream& library(int32_t id, const std::string& name = "Other, Version=2.0") { return u8(12).i32(id).str(name); }
    /// A class record of the three pose members, String + two float arrays.
    Stream& poseClass(int32_t id, const std::string& cls, int32_t lib) {
        // Writes only the class description, no values. The caller must follow it with three
        // member values in the order name, position, rotation.
        u8(5).i32(id).str(cls).i32(3).str("name").str("position").str("rotation");
        // Type codes for all members come first (1 string, 7 primitive array), then the extra
        // details. Only the two arrays have one, 11 for single floats; a string has none.
        return u8(1).u8(7).u8(7).u8(11).u8(11).i32(lib);
    }
    Stream& singles(int32_t id, std::initializer_list<float> v) {
        u8(15).i32(id).i32(static_cast<int32_t>(v.size())).u8(11);
        for (float f : v) f32(f);
        return *this;
    }
    // The end record is also the byte 11, as is the code for single floats; only the position in
    // the stream tells them apart.
    Stream& end() { return u8(11); }
};

struct Pose {
    std::string cls, name;
    std::vector<float> position, rotation;
};

/// Reads a stream that must hold a pose record.
Pose readPose(const Bytes& bytes) {
    auto r = eng::nrbf::read(bytes);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return a Pose. After a failure the caller gets an empty Pose, and its own comparisons fail
    // too.
    EXPECT_TRUE(r) << r.error;
    if (!r) return {};
    const auto& doc = *r.document;
    const auto& root = doc.root();
    Pose p;
    p.cls = root.cls->name;
    // "?" stands for a name that gives no text at all. That keeps it apart from a null name, which
    // the tests expect to read as an empty string.
    p.name = doc.text(*doc.member(root, "name")).value_or("?");
    p.position = doc.floats(*doc.member(root, "position")).value_or(std::vector<float>{});
    p.rotation = doc.floats(*doc.member(root, "rotation")).value_or(std::vector<float>{});
    return p;
}

TEST(NrbfTest, OurFilesAreTheFormatsBytesAndReadBack) {
    const Bytes record = eng::nrbf::writeClass(
        "ProdukData", kLibrary,
        {{"name", std::string("13")}, {"position", std::vector<float>{-440.5f, 5.7f, -460.25f}},
         {"rotation", std::vector<float>{0, 90, 0}}});
    EXPECT_EQ(record, kProductRecord);
    EXPECT_EQ(eng::nrbf::writeBoxedInt32(5), kCountFive);

    // Reads the fixed bytes, not the writer's output, so the reader is tested independently of the
    // writer.
    const Pose p = readPose(kProductRecord);
    EXPECT_EQ(p.cls, "ProdukData");
    EXPECT_EQ(p.name, "13");
    EXPECT_EQ(p.position, (std::vector<float>{-440.5f, 5.7f, -460.25f}));
    EXPECT_EQ(p.rotation, (std::vector<float>{0, 90, 0}));
    auto count = eng::nrbf::read(kCountFive);
    ASSERT_TRUE(count) << count.error;
    EXPECT_EQ(eng::nrbf::boxedInt32(*count.document), 5);
}

TEST(NrbfTest, TextsOfAnyLengthAndNegativeCountsRoundTrip) {
    // Lengths are stored seven bits to a byte: 127 is the last to fit one byte, 128 the first to
    // need two, and 16384 (2 to the 14th) the first to need three.
    for (size_t length : {0u, 127u, 128u, 16384u}) {
        const std::string name(length, 'x');
        const Pose p = readPose(eng::nrbf::writeClass(
            "RakData", kLibrary, {{"name", name}, {"position", std::vector<float>{1, 2, 3}}, {"rotation", std::vector<float>{}}}));
        EXPECT_EQ(p.name, name) << length;
        EXPECT_TRUE(p.rotation.empty());
    }
    // The lowest int32 is written as a subtraction because 2147483648 does not fit an int literal.
    for (int32_t v : {0, -1, 2147483647, -2147483647 - 1}) {
        auto r = eng::nrbf::read(eng::nrbf::writeBoxedInt32(v));
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(eng::nrbf::boxedInt32(*r.document), v);
    }
}

// What other conforming writers may write for the same pose record.
TEST(NrbfTest, OtherWritersShapesReadAsTheSameRecord) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string name;
    };
    // Every case must give FishData with position 1, 2, 3 and rotation 4, 5, 6; only the name may
    // differ. In the first, object 10 has a null name and zero arrays, so taking it for the root
    // instead of object 20 would fail.
    std::vector<Case> cases;
    // Other ids, arrays written before their references are read, a second
    // record reusing the first's metadata as the root.
    cases.push_back({"ClassWithId reusing metadata", Stream{}.header(20).library(7)
        .poseClass(10, "FishData", 7).u8(10).u8(9).i32(11).u8(9).i32(12)
        .singles(11, {0, 0, 0}).singles(12, {0, 0, 0})
        .u8(1).i32(20).i32(10).u8(6).i32(21).str("4").u8(9).i32(22).u8(9).i32(23)
        .singles(22, {1, 2, 3}).singles(23, {4, 5, 6}).end().b, "4"});
    // The name as a reference to a string written elsewhere; the library later than the header.
    cases.push_back({"string by reference", Stream{}.header(1).library(2)
        .poseClass(1, "FishData", 2).u8(9).i32(5).u8(9).i32(3).u8(9).i32(4)
        .singles(3, {1, 2, 3}).singles(4, {4, 5, 6}).u8(6).i32(5).str("4").end().b, "4"});
    cases.push_back({"a null name", Stream{}.header(1).library(2)
        .poseClass(1, "FishData", 2).u8(10).u8(9).i32(3).u8(9).i32(4)
        .singles(3, {1, 2, 3}).singles(4, {4, 5, 6}).end().b, ""});
    // Arrays as BinaryArray records of rank 1, one of doubles, inline as member values.
    {
        Stream s;
        s.header(1).library(2).poseClass(1, "FishData", 2).u8(6).i32(3).str("4");
        s.u8(7).i32(4).u8(0).i32(1).i32(3).u8(0).u8(11).f32(1).f32(2).f32(3);
        // The class declares both arrays as single floats, yet this record holds doubles (code 6),
        // so the reader must go by the record's own type and convert.
        s.u8(7).i32(5).u8(0).i32(1).i32(3).u8(0).u8(6).f64(4).f64(5).f64(6);
        cases.push_back({"BinaryArray records inline", s.end().b, "4"});
    }
    // A library record between member values, before the nested class that uses it.
    {
        Stream s;
        s.header(1).library(2);
        s.u8(5).i32(1).str("FishData").i32(4).str("name").str("position").str("rotation").str("extra");
        // The fourth member has type code 4, a class, whose details are a name and library id 9.
        // That id is mentioned here before library 9 is written; the final 2 is the outer class's
        // own library.
        s.u8(1).u8(7).u8(7).u8(4).u8(11).u8(11).str("Extra").i32(9).i32(2);
        s.u8(6).i32(3).str("4").u8(9).i32(4).u8(9).i32(5);
        // The library record stands where the fourth value is due but must not count as that
        // value; the class record after it fills the slot. Its member v is declared as a plain
        // object, so the value carries its own type code, 8, before the 42.
        s.library(9).u8(5).i32(6).str("Extra").i32(1).str("v").u8(2).i32(9).u8(8).u8(8).i32(42);
        s.singles(4, {1, 2, 3}).singles(5, {4, 5, 6});
        cases.push_back({"library before first use, boxed primitive", s.end().b, "4"});
    }
    // An object array with runs of nulls, hanging off an extra member.
    {
        Stream s;
        s.header(1).library(2);
        s.u8(5).i32(1).str("FishData").i32(4).str("name").str("position").str("rotation").str("tags");
        s.u8(1).u8(7).u8(7).u8(6).u8(11).u8(11).i32(2);
        s.u8(6).i32(3).str("4").u8(9).i32(4).u8(9).i32(5).u8(9).i32(6);
        s.singles(4, {1, 2, 3}).singles(5, {4, 5, 6});
        // The runs must add up to the declared 600 elements: 200 nulls with a one-byte count, one
        // string, 398 nulls with a four-byte count, and one single null.
        s.u8(17).i32(6).i32(600).u8(13).u8(200).u8(6).i32(7).str("a").u8(14).i32(398).u8(10);
        cases.push_back({"null runs in an array", s.end().b, "4"});
    }
    for (const Case& c : cases) {
        // Adds the case's label to any failure below, including those raised inside readPose.
        SCOPED_TRACE(c.what);
        const Pose p = readPose(c.bytes);
        EXPECT_EQ(p.cls, "FishData");
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.position, (std::vector<float>{1, 2, 3}));
        EXPECT_EQ(p.rotation, (std::vector<float>{4, 5, 6}));
    }
}

TEST(NrbfTest, MalformedStreamsAreClearErrors) {
    auto withTail = [](Stream s) { return s.b; };
    struct Case {
        const char* what;
        Bytes bytes;
        // A fragment looked for in the reader's message, so rewording an error there means
        // changing it here.
        const char* error;
    };
    Stream bomb;
    bomb.header(1).library(2);
    // Each class has one member of class type, and the next record written is that member's value,
    // so the classes nest 100 deep. The stream then simply stops, so the reader has to refuse the
    // depth before it reaches the end of the bytes.
    for (int i = 0; i < 100; ++i) bomb.u8(5).i32(i + 1).str("N").i32(1).str("n").u8(4).str("N").i32(2).i32(2);
    // Several sizes are picked to strain arithmetic or allocation. The huge array claims
    // 0x40000000 floats, whose 4294967296 bytes wrap to 0 in 32 bits. The string prefix ff ff ff
    // 07 decodes to 16777215 with no text behind it.
    const std::vector<Case> cases{
        {"empty", {}, "runs past the end"},
        {"no header", Stream{}.u8(5).b, "no header"},
        {"version 2", Stream{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end().b, "version"},
        {"no end", Stream{}.header().b, "runs past the end"},
        {"after the end", withTail(Stream{}.header().u8(6).i32(1).str("x").end().u8(0)), "follow the end"},
        {"missing root", Stream{}.header(3).u8(6).i32(1).str("x").end().b, "root object 3"},
        {"unknown record", Stream{}.header().u8(99).b, "kind 99"},
        {"members without types", Stream{}.header().u8(3).i32(1).b, "kind 3"},
        {"undeclared library", Stream{}.header().poseClass(1, "X", 4).b, "library 4"},
        {"a twice-used id", Stream{}.header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end().b, "twice"},
        {"a missing reference", Stream{}.header().library(2).poseClass(1, "X", 2).u8(9).i32(8).u8(10).u8(10).end().b,
         "missing object 8"},
        {"unknown reused metadata", Stream{}.header().u8(1).i32(1).i32(9).b, "unknown metadata"},
        {"a huge member count", Stream{}.header().u8(4).i32(1).str("X").i32(0x7fffffff).b, "claims more"},
        {"a huge array", Stream{}.header().u8(15).i32(1).i32(0x40000000).u8(11).b, "past the end"},
        {"a negative array", Stream{}.header().u8(15).i32(1).i32(-3).u8(11).b, "negative"},
        {"a long length prefix", Stream{}.header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0xff).b, "5 bytes"},
        {"a string past the end", Stream{}.header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0x07).b, "past the end"},
        {"a null run past the array", Stream{}.header().u8(16).i32(1).i32(3).u8(13).u8(4).b, "passes the array"},
        {"a bad primitive", Stream{}.header().u8(15).i32(1).i32(1).u8(4).b, "primitive type 4"},
        {"a bad boolean", Stream{}.header().u8(15).i32(1).i32(1).u8(1).u8(7).b, "boolean"},
        {"a rank-2 array", Stream{}.header().u8(7).i32(1).u8(2).i32(2).b, "single-dimensional"},
        {"deep nesting", bomb.b, "nested too deeply"},
        {"a null at the top", Stream{}.header().u8(10).end().b, "cannot stand at the top"},
    };
    for (const Case& c : cases) {
        auto r = eng::nrbf::read(c.bytes);
        EXPECT_FALSE(r) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
    // 2 MiB of zeros. The size has to be refused before parsing, since the zeros would otherwise
    // be read as a header with version 0 and give a different error.
    Bytes big(2u << 20, 0);
    EXPECT_NE(eng::nrbf::read(big).error.find("larger"), std::string::npos);
}

// Every cut of a real record, and many random bit flips, read to a clear
// error or a document, and what a document holds stays small.
TEST(NrbfTest, TruncatedAndFlippedFilesNeverCrashAndStaySmall) {
    const Bytes record = eng::nrbf::writeClass(
        "RakData", kLibrary, {{"name", std::string("7")}, {"position", std::vector<float>{1, 2, 3}},
                               {"rotation", std::vector<float>{0, 180, 0}}});
    auto check = [](const Bytes& bytes) {
        auto r = eng::nrbf::read(bytes);
        // Memory is bounded by input size, so a corrupted count cannot make a small file
        // expensive: 100 bytes may hold at most 7424.
        if (r) EXPECT_LE(r.document->heldBytes, 64 * bytes.size() + 1024);
        else EXPECT_FALSE(r.error.empty());
        return static_cast<bool>(r);
    };
    // Stops one byte short of the whole record. Each shorter prefix lacks at least the end record,
    // so none may read successfully.
    for (size_t n = 0; n < record.size(); ++n)
        EXPECT_FALSE(check(Bytes(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    // A fixed seed gives the same flips on every run, so a failure can be repeated.
    std::mt19937 rng(12);
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        Bytes b = record;
        // One to three single-bit flips. Two can hit the same bit and cancel out, so a copy may
        // equal the original.
        for (int flips = 1 + static_cast<int>(rng() % 3); flips > 0; --flips)
            b[rng() % b.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        read += check(b);
    }
    // Without this the loop would also pass if the reader rejected every altered copy. A flip
    // inside a float, for example, changes only the value and leaves the structure readable.
    EXPECT_GT(read, 0) << "flips inside the values still read";
}

} // namespace
