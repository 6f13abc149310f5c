#pragma once
// Reads MS-NRBF streams into a small object graph. A real parser: every
// length and count is checked against what is left of the input, memory
// stays within a bound proportional to the input whatever it claims, and
// every malformed or unsupported input is one clear error, never a crash.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/nrbf/nrbf_format.hpp"

namespace eng::nrbf {

/// A member's (or item's) value pointing at another object of the stream.
struct ObjectRef {
    std::int32_t id;
};
/// Null, a primitive (booleans, signed, unsigned, floating, text) or a reference.
using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, ObjectRef>;

/// What a class record declares: shared by the records that reuse it.
struct ClassInfo {
    std::string name;
    std::string library;   ///< empty for system classes
    std::vector<std::string> members;
};

struct Object {
    enum class Kind { Class, String, Array };
    Kind kind = Kind::Class;
    std::shared_ptr<const ClassInfo> cls;   ///< classes
    std::vector<Value> values;              ///< class members, in order
    std::string text;                       ///< strings
    std::int32_t length = 0;                ///< arrays
    /// Array items that are not null, with their index (null runs stay implicit).
    std::vector<std::pair<std::int32_t, Value>> items;
};

struct ReadLimits {
    std::size_t maxInput = 1u << 20;   ///< larger inputs are refused outright
    int maxDepth = 32;                 ///< records nested inside member values
};

class Document {
public:
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;
    std::size_t heldBytes = 0;   ///< what the graph holds, for the memory bound

    const Object* find(std::int32_t id) const;
    const Object& root() const { return *find(rootId); }
    /// The member of a class object by name, or nullptr.
    const Value* member(const Object& obj, std::string_view name) const;
    /// The text a value holds or points at (a null text reads empty).
    std::optional<std::string> text(const Value& v) const;
    /// The numbers of an array a value points at, all items present.
    std::optional<std::vector<float>> floats(const Value& v) const;
};

/// The decoded stream, or the reason it is not one.
struct ReadResult {
    std::optional<Document> document;
    std::string error;
    explicit operator bool() const { return document.has_value(); }
};

ReadResult read(std::span<const std::uint8_t> input, const ReadLimits& limits = {});

/// The value of a boxed 32-bit integer stream ("System.Int32" with "m_value").
std::optional<std::int32_t> boxedInt32(const Document& doc);

} // namespace eng::nrbf
