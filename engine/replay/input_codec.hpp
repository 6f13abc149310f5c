#pragma once
// One frame's input written as the change from the frame before: a frame in
// which nothing changed costs one byte.
#include "engine/input.hpp"
#include "engine/replay/byte_codec.hpp"

namespace eng {

/// Writes `now` as the change from `before`.
void writeInputChange(ByteWriter& out, const InputFrame& before, const InputFrame& now);
/// Reads a change written by writeInputChange onto `state` (the frame
/// before); false on bytes that are no change of ours (state then unspecified).
bool readInputChange(ByteReader& in, InputFrame& state);

} // namespace eng
