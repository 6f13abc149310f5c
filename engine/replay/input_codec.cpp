/*
 * Writes a frame's input as a bit mask of parts followed by the parts it names, in a fixed order,
 * and applies such a change to a running state. Neither side stores that state: the writer is
 * handed the frame before, and the reader alters the caller's copy in place. Changes therefore
 * have to be read in the order they were written, from the same first state, with none skipped.
 * Writer and reader must visit the parts in the same order, as nothing but the mask marks them.
 */
#include "engine/replay/input_codec.hpp"

namespace eng {

namespace {
/// Which parts a change carries. Held keys, touches, overrides, the screen
/// and the mouse position last until changed; the rest is of one frame only,
/// and a part left out is empty.
enum Part : uint64_t {
    // These bits are stored in the file. The first seven fit a one-byte varint; once
    // kMousePosition (128) is set the mask takes two.
    kHeld = 1 << 0, kPressed = 1 << 1, kPhysical = 1 << 2, kMouseDelta = 1 << 3,
    kTouches = 1 << 4, kOverrides = 1 << 5, kScreen = 1 << 6, kMousePosition = 1 << 7,
};
constexpr uint64_t kAllParts = (1 << 8) - 1;
// Checked on reading, before a count taken from the bytes sizes a list or drives a loop.
constexpr size_t kMostTouches = 64, kMostOverrides = 64;

// Writes how many keys are set, then their indexes in rising order, so the numbering of the keys
// is part of the format.
void writeKeys(ByteWriter& out, const std::array<bool, kKeyCount>& keys) {
    size_t n = 0;
    for (bool k : keys) n += k;
    out.varint(n);
    for (size_t i = 0; i < kKeyCount; ++i)
        if (keys[i]) out.varint(i);
}

// With toggle each listed key flips, otherwise it is set. If key 3 is held and the list is 3 and
// 5, toggling leaves only 5 held.
bool readKeys(ByteReader& in, std::array<bool, kKeyCount>& keys, bool toggle) {
    const uint64_t n = in.varint();
    if (n > kKeyCount) return false;
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t k = in.varint();
        if (in.failed() || k >= kKeyCount) return false;
        keys[k] = toggle ? !keys[k] : true;
    }
    return !in.failed();
}

void writeVec(ByteWriter& out, Vec2 v) { out.f32(v.x); out.f32(v.y); }
Vec2 readVec(ByteReader& in) {
    // x is read in its own statement so that it leaves the bytes before y, as writeVec put them.
    const float x = in.f32();
    return {x, in.f32()};
}
} // namespace

void writeInputChange(ByteWriter& out, const InputFrame& before, const InputFrame& now) {
    uint64_t parts = 0;
    if (now.held != before.held) parts |= kHeld;
    if (now.pressed != std::array<bool, kKeyCount>{}) parts |= kPressed;
    if (now.physicalPress != Key::None) parts |= kPhysical;
    if (now.mouseDelta != Vec2(0, 0)) parts |= kMouseDelta;
    if (now.touches != before.touches) parts |= kTouches;
    if (now.overrides != before.overrides) parts |= kOverrides;
    if (now.screen != before.screen) parts |= kScreen;
    if (now.mousePosition != before.mousePosition) parts |= kMousePosition;
    out.varint(parts);
    if (parts & kHeld) {
        std::array<bool, kKeyCount> toggled{};
        // Only keys that differ are listed: a second key going down while the first stays held
        // costs a count of 1 and one index.
        for (size_t i = 0; i < kKeyCount; ++i) toggled[i] = now.held[i] != before.held[i];
        writeKeys(out, toggled);
    }
    if (parts & kPressed) writeKeys(out, now.pressed);
    if (parts & kPhysical) out.varint(static_cast<uint64_t>(now.physicalPress));
    if (parts & kMouseDelta) writeVec(out, now.mouseDelta);
    // Unlike held keys, touches go out as a complete list when anything in them differs. A count
    // of zero matters, since it tells the reader that the last touch is gone.
    if (parts & kTouches) {
        out.varint(now.touches.size());
        for (const auto& t : now.touches) {
            out.signedVarint(t.fingerId);
            writeVec(out, t.position);
            writeVec(out, t.deltaPosition);
            out.u8(static_cast<uint8_t>(t.phase));
        }
    }
    if (parts & kOverrides) {
        out.varint(now.overrides.size());
        for (const auto& [name, v] : now.overrides) {
            out.text(name);
            out.f32(v);
        }
    }
    if (parts & kScreen) writeVec(out, now.screen);
    if (parts & kMousePosition) writeVec(out, now.mousePosition);
}

bool readInputChange(ByteReader& in, InputFrame& s) {
    const uint64_t parts = in.varint();
    if (in.failed() || (parts & ~kAllParts)) return false;
    // The one-frame parts are emptied before reading, because a clear bit means empty for them;
    // otherwise a press would repeat in the frames that follow.
    s.pressed = {};
    s.physicalPress = Key::None;
    s.mouseDelta = {0, 0};
    if ((parts & kHeld) && !readKeys(in, s.held, true)) return false;
    if ((parts & kPressed) && !readKeys(in, s.pressed, false)) return false;
    if (parts & kPhysical) {
        const uint64_t k = in.varint();
        if (k == 0 || k >= kKeyCount) return false;
        s.physicalPress = static_cast<Key>(k);
    }
    if (parts & kMouseDelta) s.mouseDelta = readVec(in);
    if (parts & kTouches) {
        const uint64_t n = in.varint();
        if (n > kMostTouches) return false;
        s.touches.assign(static_cast<size_t>(n), Touch{});
        for (auto& t : s.touches) {
            t.fingerId = static_cast<int>(in.signedVarint());
            t.position = readVec(in);
            t.deltaPosition = readVec(in);
            const uint8_t phase = in.u8();
            // Canceled is the highest phase accepted, tested before the number becomes a
            // TouchPhase.
            if (phase > static_cast<uint8_t>(TouchPhase::Canceled)) return false;
            t.phase = static_cast<TouchPhase>(phase);
        }
    }
    if (parts & kOverrides) {
        const uint64_t n = in.varint();
        if (n > kMostOverrides) return false;
        s.overrides.clear();
        for (uint64_t i = 0; i < n && !in.failed(); ++i) {
            std::string name = in.text(256);
            s.overrides[name] = in.f32();
        }
    }
    if (parts & kScreen) s.screen = readVec(in);
    if (parts & kMousePosition) s.mousePosition = readVec(in);
    // One test covers the floats and texts read above, since a reader that failed stays failed.
    return !in.failed();
}

} // namespace eng
