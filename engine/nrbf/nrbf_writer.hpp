#pragma once
// Writes MS-NRBF streams of one root object, byte for byte as a conforming
// serializer writes them: a class of text and float-array members from a
// named library, or a boxed 32-bit integer.
#include <string>
#include <variant>
#include <vector>

#include "engine/nrbf/nrbf_format.hpp"

namespace eng::nrbf {

/// One member of a written class: a text, or an array of single-precision floats.
struct WrittenMember {
    std::string name;
    std::variant<std::string, std::vector<float>> value;
};

/// A class record (ids: root 1, library 2, then each text and array in
/// member order); the arrays follow the class's members.
Bytes writeClass(const std::string& className, const std::string& libraryName,
                 const std::vector<WrittenMember>& members);

/// A boxed Int32: the system class "System.Int32" with its member "m_value".
Bytes writeBoxedInt32(std::int32_t value);

} // namespace eng::nrbf
