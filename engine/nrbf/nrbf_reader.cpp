/*
 * Decodes a binary record stream into a flat map from object id to strings, arrays and class
 * instances. read() runs one Parser over the input: run() checks the header, then passes each
 * top-level record to object(), and values nested in classes and arrays come back to object()
 * through valueRecord(). A nested object lands in the same map as a top-level one, and its holder
 * keeps just an ObjectRef. One cursor, pos_, is shared by all the reading methods, so the order of
 * their calls is the stream's layout. A failed check throws Failure, which read() turns into an
 * error text. The Document queries and boxedInt32() work on the finished graph.
 */
#include "engine/nrbf/nrbf_reader.hpp"

#include <bit>
#include <limits>

namespace eng::nrbf {

namespace {

// Thrown by Parser::fail() and caught in read(), so it does not leave this file.
struct Failure {
    std::string what;
};

/// How one member (or an array's items) is stored.
struct MemberType {
    BinaryType type = BinaryType::Object;
    std::uint8_t primitive = 0;   ///< for Primitive and PrimitiveArray
};

/// A class record's declaration, kept for the records that reuse it.
struct Metadata {
    std::shared_ptr<ClassInfo> info;
    // Runs parallel to info->members: types[i] says how the value of members[i] is stored.
    std::vector<MemberType> types;
};

class Parser {
public:
    Parser(std::span<const std::uint8_t> in, const ReadLimits& limits) : in_(in), limits_(limits) {}

    Document run() {
        if (in_.size() > limits_.maxInput)
            fail("a stream of " + std::to_string(in_.size()) + " bytes is larger than the " +
                 std::to_string(limits_.maxInput) + " read");
        if (u8("the header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            fail("not a serialized stream (no header record)");
        doc_.rootId = i32("the header");
        i32("the header");   // header id: not used
        // The two initialisers run left to right, so major is read before minor, as the stream has
        // them.
        const std::int32_t major = i32("the header"), minor = i32("the header");
        if (major != kMajorVersion || minor != kMinorVersion)
            fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        for (;;) {
            const std::uint8_t t = u8("the record list");
            if (t == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (t == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                library();
                continue;
            }
            // References and nulls are refused here: they make sense just as the value of a member
            // or an item.
            if (!isObjectRecord(t)) fail("a record of kind " + std::to_string(t) + " cannot stand at the top");
            object(t, 0);
        }
        if (pos_ != in_.size()) fail("bytes follow the end of the message");
        // Document::root() dereferences the result of find() unchecked, so a document without its
        // root must not get out.
        if (!doc_.find(doc_.rootId)) fail("the root object " + std::to_string(doc_.rootId) + " is missing");
        // This waits for the end of the message because a reference may name an object whose
        // record comes later.
        checkReferences();
        // doc_ is a member, so without the move the whole graph would be copied. It also means a
        // Parser is good for one run.
        return std::move(doc_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw Failure{why + " (at byte " + std::to_string(pos_) + ")"};
    }
    // The subtraction cannot wrap, because pos_ moves forward only after need() has confirmed the
    // bytes are there. Keep that order in new reading code.
    std::size_t left() const { return in_.size() - pos_; }
    // Takes 64 bits so that callers can pass a product of a length and an item size without
    // overflow.
    void need(std::uint64_t n, const char* what) const {
        if (n > left()) fail(std::string(what) + " runs past the end of the stream");
    }
    std::uint8_t u8(const char* what) {
        need(1, what);
        return in_[pos_++];
    }
    std::uint64_t raw(unsigned size, const char* what) {
        need(size, what);
        std::uint64_t v = 0;
        // The first byte is the lowest: 2C 01 00 00 gives 0x2C + (1 << 8) = 300.
        for (unsigned i = 0; i < size; ++i) v |= static_cast<std::uint64_t>(in_[pos_ + i]) << (8 * i);
        pos_ += size;
        return v;
    }
    std::int32_t i32(const char* what) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw(4, what))); }
    /// A count that must be backed by at least `bytesEach` bytes per entry.
    std::int32_t count(const char* what, unsigned bytesEach) {
        const std::int32_t n = i32(what);
        if (n < 0) fail(std::string(what) + " is negative");
        // Checked before the caller builds anything, so a false count cannot cause a large
        // allocation. A count of 10 at 2 bytes each needs 20 bytes left.
        if (static_cast<std::uint64_t>(n) * bytesEach > left())
            fail(std::string(what) + " claims more than the stream holds");
        return n;
    }
    /// A LengthPrefixedString: 1 to 5 bytes of 7-bit length, low bits first.
    std::string text(const char* what) {
        // Five groups of 7 bits can make 35 bits, more than 32 bits hold. The bytes AC 02 give
        // 0x2C | (2 << 7) = 300.
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            // Tested before the sixth byte is read, so a run of bytes with the high bit set ends
            // here.
            if (i == 5) fail(std::string(what) + ": its length takes more than 5 bytes");
            const std::uint8_t b = u8(what);
            length |= static_cast<std::uint64_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > kMaxStringLength) fail(std::string(what) + ": its length is beyond 2^31-1");
        // Must come before the string is built, since the length is still just a claim and pos_ +
        // length could lie outside the input.
        need(length, what);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), static_cast<std::size_t>(length));
        pos_ += static_cast<std::size_t>(length);
        hold(s.size());
        return s;
    }
    // Adds to a running estimate made of string lengths and sizeof values. The parser reports it
    // in the document and makes no decision on it.
    void hold(std::size_t bytes) { doc_.heldBytes += bytes; }

    // Reads one untagged value and widens it: signed types become int64, unsigned types uint64 and
    // both float sizes double. The original width is lost, so later code such as boxedInt32() must
    // check ranges itself.
    Value primitive(std::uint8_t type, const char* what) {
        const PrimitiveInfo info = primitiveInfo(type);
        switch (info.cls) {
        case PrimitiveClass::Invalid: fail(std::string(what) + ": primitive type " + std::to_string(type) + " holds no value");
        case PrimitiveClass::Boolean: {
            const std::uint8_t b = u8(what);
            if (b > 1) fail(std::string(what) + ": a boolean is neither 0 nor 1");
            return b == 1;
        }
        case PrimitiveClass::Signed: {
            const unsigned bits = 8u * info.size;
            const std::uint64_t v = raw(info.size, what);
            const std::uint64_t sign = 1ull << (bits - 1);
            // Extends the sign by flipping the sign bit and subtracting it. For the byte FE, 254 ^
            // 128 = 126 and 126 - 128 = -2; for 05, 5 ^ 128 = 133 and 133 - 128 = 5. A 64-bit
            // value already fills the type.
            return static_cast<std::int64_t>(bits == 64 ? v : (v ^ sign) - sign);
        }
        case PrimitiveClass::Unsigned: return raw(info.size, what);
        case PrimitiveClass::Float:
            if (info.size == 4) return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(raw(4, what))));
            return std::bit_cast<double>(raw(8, what));
        case PrimitiveClass::Text: return text(what);
        case PrimitiveClass::Char: {
            const std::uint8_t lead = u8(what);
            // The high bits of the lead byte give the character's length: C3 >> 5 is 6, so two
            // bytes. A continuation byte such as 80 matches no pattern and gives 0.
            const unsigned n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
            if (n == 0) fail(std::string(what) + ": a character is not UTF-8");
            need(n - 1, what);
            // u8() has already stepped over the lead byte, so the character starts at pos_ - 1 and
            // only n - 1 more bytes are needed.
            std::string s(reinterpret_cast<const char*>(in_.data() + pos_ - 1), n);
            pos_ += n - 1;
            return s;
        }
        }
        fail(what);
    }

    MemberType memberType(const char* what) {
        const std::uint8_t t = u8(what);
        // Checked before the cast, so the switch in additionalInfo() meets only values up to
        // PrimitiveArray.
        if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            fail(std::string(what) + ": member type " + std::to_string(t) + " is unknown");
        return {static_cast<BinaryType>(t), 0};
    }
    // Reads what follows the type byte for those types that have more. It is separate from
    // memberType() because a class record lists all its type bytes first and the extra information
    // afterwards.
    void additionalInfo(MemberType& m, const char* what) {
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            m.primitive = u8(what);
            if (primitiveInfo(m.primitive).cls == PrimitiveClass::Invalid)
                fail(std::string(what) + ": primitive type " + std::to_string(m.primitive) + " is unknown");
            break;
        // The class name, and the library id in the next case, are read just to move the cursor
        // past them; values are later read by their own records.
        case BinaryType::SystemClass: text(what); break;
        case BinaryType::Class:
            text(what);
            i32(what);
            break;
        default: break;
        }
    }

    void library() {
        const std::int32_t id = i32("a library record");
        std::string name = text("a library name");
        // emplace() leaves an existing entry alone and reports false, which is how a repeated id
        // shows up.
        if (!libraries_.emplace(id, std::move(name)).second) fail("library " + std::to_string(id) + " is declared twice");
    }

    static bool isObjectRecord(std::uint8_t t) {
        switch (static_cast<RecordType>(t)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
        }
    }

    /// A record standing for a member value or an array item.
    Value valueRecord(int depth) {
        // Values recurse through object() into classRecord() or array() and back here, so this
        // limit also bounds the call stack. With maxDepth 32, depth 32 is read and 33 fails.
        if (depth > limits_.maxDepth) fail("records are nested too deeply");
        std::uint8_t t = u8("a member value");
        // Library declarations may stand in front of a value. They yield no value themselves, so
        // reading goes on until another kind of record turns up.
        while (t == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            library();
            t = u8("a member value");
        }
        switch (static_cast<RecordType>(t)) {
        // The target is not looked up yet, since it may not have been read; checkReferences() does
        // that at the end.
        case RecordType::MemberReference: return ObjectRef{i32("a member reference")};
        case RecordType::ObjectNull: return std::monostate{};
        case RecordType::MemberPrimitiveTyped: {
            const std::uint8_t type = u8("a typed primitive");
            return primitive(type, "a typed primitive");
        }
        default:
            if (!isObjectRecord(t)) fail("a record of kind " + std::to_string(t) + " cannot stand for a value");
            // object() stores the nested object under its own id, and the holder gets only that
            // id.
            return ObjectRef{object(t, depth)};
        }
    }

    // Expects a kind that isObjectRecord() accepted, because the default branch takes whatever is
    // left for a class record. Returns the id under which the object was stored.
    std::int32_t object(std::uint8_t t, int depth) {
        switch (static_cast<RecordType>(t)) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = i32("a string record");
            Object o;
            o.kind = Object::Kind::String;
            o.text = text("a string value");
            return add(id, std::move(o));
        }
        case RecordType::ArraySinglePrimitive: {
            const std::int32_t id = i32("an array record");
            const std::int32_t length = i32("an array length");
            MemberType items{BinaryType::Primitive, u8("an array's item type")};
            return array(id, length, items, depth);
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            const std::int32_t id = i32("an array record");
            const std::int32_t length = i32("an array length");
            // array() reads both kinds as records; only Primitive items take its other path.
            const BinaryType item = t == static_cast<std::uint8_t>(RecordType::ArraySingleString) ? BinaryType::String
                                                                                                  : BinaryType::Object;
            return array(id, length, {item, 0}, depth);
        }
        case RecordType::BinaryArray: return binaryArray(depth);
        default: return classRecord(t, depth);
        }
    }

    std::int32_t binaryArray(int depth) {
        const std::int32_t id = i32("an array record");
        const std::uint8_t shape = u8("an array shape");
        if (shape != static_cast<std::uint8_t>(BinaryArrayType::Single) &&
            shape != static_cast<std::uint8_t>(BinaryArrayType::SingleOffset))
            fail("array shape " + std::to_string(shape) + " is not single-dimensional");
        const std::int32_t rank = i32("an array rank");
        // Refused before the length is read, because the code below takes exactly one length.
        if (rank != 1) fail("an array of rank " + std::to_string(rank) + " is not read");
        const std::int32_t length = i32("an array length");
        // The lower bound is read to keep the cursor in step and then dropped, so item indexes
        // count from 0.
        if (shape == static_cast<std::uint8_t>(BinaryArrayType::SingleOffset)) i32("an array lower bound");
        MemberType items = memberType("an array's item type");
        additionalInfo(items, "an array's item type");
        if (items.type == BinaryType::PrimitiveArray) items.type = BinaryType::Object;   // arrays of arrays: by record
        return array(id, length, items, depth);
    }

    // Both array forms end here once their headers are read. The array is stored after its items,
    // so objects nested in it enter the map first.
    std::int32_t array(std::int32_t id, std::int32_t length, MemberType items, int depth) {
        if (length < 0) fail("an array length is negative");
        Object o;
        o.kind = Object::Kind::Array;
        o.length = length;
        if (items.type == BinaryType::Primitive) {
            const PrimitiveInfo info = primitiveInfo(items.primitive);
            if (info.cls == PrimitiveClass::Invalid) fail("an array of primitive type " + std::to_string(items.primitive));
            // Checks the whole array before the first item is read: 1000 items of 4 bytes need
            // 4000 bytes left. An info.size of 0 counts as one byte, the least that a text or a
            // character takes.
            need(static_cast<std::uint64_t>(length) * (info.size ? info.size : 1u), "an array");
            for (std::int32_t i = 0; i < length; ++i) item(o, i, primitive(items.primitive, "an array item"));
        } else {
            // Items are records; runs of nulls are written as one record.
            for (std::int32_t i = 0; i < length;) {
                need(1, "an array item");
                // Only peeks at the kind, because valueRecord() reads that byte itself when the
                // item is not a run of nulls.
                const std::uint8_t t = in_[pos_];
                if (t == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ||
                    t == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                    ++pos_;
                    const std::int64_t run = t == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)
                                                 ? i32("a run of nulls") : u8("a run of nulls");
                    // Comparing with length - i avoids the overflow that i + run could have. With
                    // length 10 and i at 4, a run of 6 fits and a run of 7 fails.
                    if (run < 0 || run > length - i) fail("a run of nulls passes the array's end");
                    // Nothing is stored for the run, so a long array of nulls costs no memory for
                    // its items.
                    i += static_cast<std::int32_t>(run);
                    continue;
                }
                Value v = valueRecord(depth + 1);
                // A single null is skipped just as a run is, so items.size() below length means
                // that the array has nulls. floats() depends on this.
                if (!std::holds_alternative<std::monostate>(v)) item(o, i, std::move(v));
                ++i;
            }
        }
        return add(id, std::move(o));
    }
    void item(Object& o, std::int32_t index, Value v) {
        hold(sizeof(std::pair<std::int32_t, Value>));
        o.items.emplace_back(index, std::move(v));
    }

    // Reads a class instance, which either declares its members or, as ClassWithId, names an
    // earlier record that did. Both ways fill meta, and the values are then read by its types.
    std::int32_t classRecord(std::uint8_t t, int depth) {
        const std::int32_t id = i32("a class record");
        Metadata meta;
        if (t == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
            const std::int32_t metadataId = i32("a class record");
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end())
                fail("class " + std::to_string(id) + " reuses the unknown metadata of " + std::to_string(metadataId));
            // Copies the type list but shares the ClassInfo, so instances of one class point at
            // the same names.
            meta = it->second;
        } else {
            auto info = std::make_shared<ClassInfo>();
            info->name = text("a class name");
            // Each member takes at least a name byte and a type byte.
            const std::int32_t n = count("a member count", 2);
            // The stream holds all names, then all types, then all extra information, so the three
            // loops cannot be merged.
            for (std::int32_t i = 0; i < n; ++i) info->members.push_back(text("a member name"));
            for (std::int32_t i = 0; i < n; ++i) meta.types.push_back(memberType("a member type"));
            for (auto& m : meta.types) additionalInfo(m, "a member's type information");
            hold(sizeof(ClassInfo) + static_cast<std::size_t>(n) * (sizeof(std::string) + sizeof(MemberType)));
            if (t == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes)) {
                const std::int32_t libraryId = i32("a class's library");
                auto lib = libraries_.find(libraryId);
                // A library has to be declared before the class that uses it; unlike object
                // references, this is not put off to the end.
                if (lib == libraries_.end())
                    fail("library " + std::to_string(libraryId) + " is used before it is declared");
                info->library = lib->second;
            }
            meta.info = std::move(info);
            if (metadata_.count(id)) fail("object id " + std::to_string(id) + " appears twice");
            // Stored before the member values are read, so that a nested object can reuse the
            // declaration of the one around it. A list node with id 1 may hold the next node as a
            // ClassWithId that names 1.
            metadata_.emplace(id, meta);
        }
        Object o;
        o.kind = Object::Kind::Class;
        o.cls = meta.info;
        // Primitive members stand in the stream without a record byte; the others start with one.
        // Runs of nulls are not accepted here, so each null member needs its own record.
        for (const MemberType& m : meta.types) {
            hold(sizeof(Value));
            o.values.push_back(m.type == BinaryType::Primitive ? primitive(m.primitive, "a member value")
                                                               : valueRecord(depth + 1));
        }
        return add(id, std::move(o));
    }

    // Strings, arrays and classes share one set of ids, so a repeat is refused whatever the kinds
    // are. Negative ids are accepted; 0 is not.
    std::int32_t add(std::int32_t id, Object o) {
        if (id == 0) fail("object id 0 is not an id");
        hold(sizeof(Object) + 32);
        if (!doc_.objects.emplace(id, std::move(o)).second) fail("object id " + std::to_string(id) + " appears twice");
        return id;
    }

    void checkReferences() const {
        // Nulls and plain values pass, since get_if() gives a pointer only for an ObjectRef.
        auto check = [this](const Value& v) {
            if (const auto* r = std::get_if<ObjectRef>(&v); r && !doc_.find(r->id))
                fail("a reference to the missing object " + std::to_string(r->id));
        };
        for (const auto& [id, o] : doc_.objects) {
            for (const Value& v : o.values) check(v);
            for (const auto& [index, v] : o.items) check(v);
        }
    }

    std::span<const std::uint8_t> in_;
    ReadLimits limits_;
    // Index of the next unread byte, at most in_.size().
    std::size_t pos_ = 0;
    Document doc_;
    // Library names by id. They are kept apart from the objects, so a library and an object may
    // have the same number.
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Declarations keyed by the id of the object that made them; a ClassWithId record adds none.
    std::unordered_map<std::int32_t, Metadata> metadata_;
};

// Booleans and texts are not numbers here. Integers beyond 2^53 in size may be rounded.
std::optional<double> number(const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&v)) return static_cast<double>(*u);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

} // namespace

// The pointer refers into the map and is good as long as the document keeps that entry.
const Object* Document::find(std::int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

// Searches the declared names in order, so the first of two equal names wins. The result points
// into obj.
const Value* Document::member(const Object& obj, std::string_view name) const {
    if (obj.kind != Object::Kind::Class || !obj.cls) return nullptr;
    for (std::size_t i = 0; i < obj.cls->members.size() && i < obj.values.size(); ++i)
        if (obj.cls->members[i] == name) return &obj.values[i];
    return nullptr;
}

// An empty string can mean null, while nullopt means that the value is not a text at all.
std::optional<std::string> Document::text(const Value& v) const {
    if (std::holds_alternative<std::monostate>(v)) return std::string();
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* r = std::get_if<ObjectRef>(&v))
        if (const Object* o = find(r->id); o && o->kind == Object::Kind::String) return o->text;
    return std::nullopt;
}

std::optional<std::vector<float>> Document::floats(const Value& v) const {
    const auto* r = std::get_if<ObjectRef>(&v);
    const Object* o = r ? find(r->id) : nullptr;
    // Nulls are left out of items, so equal sizes prove that there are no gaps and the indexes can
    // be ignored. A length of 4 with one null has 3 items and gives nullopt; an empty array gives
    // an empty vector.
    if (!o || o->kind != Object::Kind::Array || o->items.size() != static_cast<std::size_t>(o->length))
        return std::nullopt;
    std::vector<float> out;
    out.reserve(o->items.size());
    for (const auto& [index, item] : o->items) {
        auto n = number(item);
        if (!n) return std::nullopt;
        out.push_back(static_cast<float>(*n));
    }
    return out;
}

// Fills either the document or the error. Only Failure is caught, so other exceptions, such as a
// failed allocation, reach the caller.
ReadResult read(std::span<const std::uint8_t> input, const ReadLimits& limits) {
    ReadResult result;
    try {
        result.document = Parser(input, limits).run();
    } catch (const Failure& f) {
        result.error = f.what;
    }
    return result;
}

std::optional<std::int32_t> boxedInt32(const Document& doc) {
    // Needs a document from a successful read(), which guarantees that the root exists.
    const Object& root = doc.root();
    if (root.kind != Object::Kind::Class || root.cls->name != "System.Int32") return std::nullopt;
    const Value* v = doc.member(root, "m_value");
    const auto* i = v ? std::get_if<std::int64_t>(v) : nullptr;
    // Signed primitives of every width arrive as int64, so the range test is what makes the cast
    // below lossless.
    if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*i);
}

} // namespace eng::nrbf
