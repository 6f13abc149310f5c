#pragma once
// Text that came from outside (files, the console, the command line) made safe
// to keep and to print.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool validUtf8(std::string_view text);
/// `text` with every byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string repairUtf8(std::string_view text);
/// `text` for a log line: control bytes and bytes above 0x7e as \xNN, and
/// cut to about `limit` characters ("..." marks the cut).
std::string printable(std::string_view text, size_t limit = 200);

} // namespace eng
