/*
 * Frames payloads into checked records and reads a complete file back, testing each record before
 * the result is handed out. encodeHeader, encodeDataFile and writeChecksum make payloads, and
 * encodeRecord wraps them. On the way back load fetches the bytes and parse walks them once,
 * through header, files and play. Data files are copied out, while play records are kept as
 * offsets into bytes_. Damage is refused, but a file that merely stops early is accepted once its
 * play has begun, and complete stays false.
 */
#include "engine/replay/recording.hpp"

#include <algorithm>
#include <fstream>

#include "engine/input.hpp"
#include "engine/replay/input_codec.hpp"
#include "engine/replay/widget_request.hpp"

namespace eng {

namespace {
// Limits on what a file may claim; the settings count is tested before the loop that trusts it.
constexpr size_t kMostSettings = 256, kMostFiles = 100000;

std::string at(size_t offset) { return " at byte " + std::to_string(offset); }

bool readHeader(ByteReader& in, RecordingHeader& h) {
    h.game = in.text(256);
    h.version = in.text(256);
    h.seed = in.u64();
    const uint64_t n = in.varint();
    if (n > kMostSettings) return false;
    for (uint64_t i = 0; i < n && !in.failed(); ++i) {
        std::string name = in.text(256);
        // The name has its own statement because the arguments of a call are evaluated in no set
        // order, and the name comes first in the bytes.
        h.settings.emplace_back(std::move(name), in.text(4096));
    }
    // Bytes left over count as an error too, so a header with anything appended is refused.
    return !in.failed() && in.atEnd();
}

/// A path that stays inside the folder it is laid into.
bool insideFolder(const std::string& path) {
    const std::filesystem::path p(path);
    // "saves/a.txt" passes, while "../a.txt", "/a.txt", "a/./b" and "a/" do not. The root name
    // test also refuses "C:a" on Windows, which has a drive yet is not absolute.
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

/// A kind of ours with a length it can have.
bool plausible(RecordKind kind, uint64_t length) {
    constexpr uint64_t kMostPlayRecord = 1u << 20;   // console lines and texts are far shorter
    // There is no default case: a byte that is none of the kinds falls out of the switch to the
    // false below. The length limits also keep the later sum of length and 4 far from overflow.
    switch (kind) {
    case RecordKind::DataFile: return length <= Recording::kMostBytes;
    case RecordKind::Header: case RecordKind::Start: case RecordKind::Frame: case RecordKind::Console:
    case RecordKind::Widget: case RecordKind::Quit: case RecordKind::Check: case RecordKind::End:
        return length <= kMostPlayRecord;
    }
    return false;
}

/// Checks one record of the play; the input state follows the frames.
bool playRecordIsWhole(RecordKind kind, std::string_view payload, InputFrame& input) {
    ByteReader in(payload);
    switch (kind) {
    case RecordKind::Frame: {
        const uint64_t ticks = in.varint();
        // A duration of zero is refused. A negative one, stored as unsigned, reads back as a huge
        // number and fails the upper limit. Reading the change also moves input on, which the next
        // frame's toggled keys build upon.
        return ticks > 0 && ticks <= 3600ull * 1000000 && readInputChange(in, input) && in.atEnd();
    }
    case RecordKind::Console: in.text(); return !in.failed() && in.atEnd();
    case RecordKind::Widget: { WidgetRecord w; return readWidgetRequest(in, w); }
    case RecordKind::Quit: return in.atEnd();
    case RecordKind::Check:
    case RecordKind::End: { WorldChecksum c; return readChecksum(in, c); }
    default: return false;
    }
}
} // namespace

// The first entry wins if a name occurs twice. The pointer leads into settings and holds only
// while that list is unchanged.
const std::string* RecordingHeader::setting(std::string_view name) const {
    for (const auto& [n, v] : settings)
        if (n == name) return &v;
    return nullptr;
}

std::string WorldChecksum::differences(const WorldChecksum& o) const {
    std::string s;
    // Puts a comma before each name but the first: if time and objects differ the result is "game
    // time, objects". Equal checksums give an empty text.
    auto part = [&](bool differs, const char* name) { if (differs) s += (s.empty() ? "" : ", ") + std::string(name); };
    part(frame != o.frame, "frame count");
    part(time != o.time, "game time");
    part(random != o.random, "random source");
    part(prefs != o.prefs, "preferences");
    part(objects != o.objects, "objects");
    return s;
}

std::string recordingStart() {
    ByteWriter w;
    for (char c : kRecordingMagic) w.u8(static_cast<uint8_t>(c));
    w.u32(kRecordingFormat);
    return w.take();
}

// A payload of 200 bytes becomes 207: one for the kind, two for the length, the payload, and four
// for the CRC. An empty one, such as a quit, takes 6.
std::string encodeRecord(RecordKind kind, std::string_view payload) {
    ByteWriter w;
    w.u8(static_cast<uint8_t>(kind));
    w.varint(payload.size());
    // The sum covers the kind and payload but not the length; parse must build the same string to
    // compare.
    std::string checked(1, static_cast<char>(kind));
    checked.append(payload);
    std::string out = w.take();
    out.append(payload);
    ByteWriter crc;
    crc.u32(crc32(checked));
    return out + crc.bytes();
}

std::string encodeHeader(const RecordingHeader& h) {
    ByteWriter w;
    w.text(h.game);
    w.text(h.version);
    w.u64(h.seed);
    w.varint(h.settings.size());
    for (const auto& [name, value] : h.settings) {
        w.text(name);
        w.text(value);
    }
    return w.take();
}

std::string encodeDataFile(const DataFile& f) {
    ByteWriter w;
    w.text(f.path);
    w.text(f.bytes);
    return w.take();
}

void writeChecksum(ByteWriter& out, const WorldChecksum& c) {
    out.varint(static_cast<uint64_t>(c.frame));
    out.u64(c.time);
    out.u64(c.random);
    out.u64(c.prefs);
    out.u64(c.objects);
}

bool readChecksum(ByteReader& in, WorldChecksum& c) {
    c.frame = static_cast<int64_t>(in.varint());
    c.time = in.u64();
    c.random = in.u64();
    c.prefs = in.u64();
    c.objects = in.u64();
    // The checksum has to be the last thing in its payload. A frame number too big for int64_t
    // turns negative in the cast and is refused here.
    return !in.failed() && in.atEnd() && c.frame >= 0;
}

std::shared_ptr<const Recording> Recording::load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) { error = "it is a folder"; return nullptr; }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) { error = ec.message(); return nullptr; }
    // Tested before the string is made, so the size of the file cannot ask for more than 1 GiB of
    // memory.
    if (size > kMostBytes) { error = "it is bigger than any recording of ours (" + std::to_string(size) + " bytes)"; return nullptr; }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // A file that shrank after it was measured fails here, as read wants exactly size bytes.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) { error = "it cannot be read"; return nullptr; }
    return parse(std::move(bytes), error);
}

std::shared_ptr<const Recording> Recording::parse(std::string bytes, std::string& error) {
    auto rec = std::make_shared<Recording>();
    rec->bytes_ = std::move(bytes);
    // The view points into bytes_, so it is taken after the move, and bytes_ must not change while
    // parse runs.
    const std::string_view all(rec->bytes_);
    const std::string start = recordingStart();
    // Compares as much of the magic as there is: a file holding just "LAP" is reported as cut
    // short, one holding "XYZ" as no recording.
    const size_t magicSeen = std::min(all.size(), kRecordingMagic.size());
    if (all.empty() || all.substr(0, magicSeen) != kRecordingMagic.substr(0, magicSeen)) {
        error = "not a Lapakria recording";
        return nullptr;
    }
    if (all.size() < start.size()) { error = "the recording is cut short before its header ends"; return nullptr; }
    if (const uint32_t format = ByteReader(all.substr(kRecordingMagic.size(), 4)).u32(); format != kRecordingFormat) {
        error = "a recording of format " + std::to_string(format) + "; this game reads format " +
                std::to_string(kRecordingFormat);
        return nullptr;
    }

    // Moves forward only: the header leads to Files, the start mark to Play. Each stage admits its
    // own kinds, so a second header or a late data file is out of place.
    enum class Stage { Header, Files, Play } stage = Stage::Header;
    InputFrame input;
    size_t pos = start.size();
    rec->wholeBytes = pos;
    while (pos < all.size()) {
        const size_t recordAt = pos;
        ByteReader frame(all.substr(pos));
        const auto kind = static_cast<RecordKind>(frame.u8());
        const uint64_t length = frame.varint();
        // The bytes taken by kind and length together: 2 for a payload under 128 bytes, 3 up to
        // 16383.
        const size_t head = all.size() - pos - frame.left();
        // A length that could not be read counts as 0, so the kind alone is judged and a cut
        // inside the length reaches the break below.
        if (!plausible(kind, frame.failed() ? 0 : length)) {
            // A cut leaves a record's kind and length as they were written.
            error = "the recording is damaged" + at(recordAt);
            return nullptr;
        }
        // The 4 is the CRC. With a length of 10 and 12 bytes left, 14 are needed, so the record is
        // cut and the walk ends without an error.
        if (frame.failed() || length + 4 > frame.left()) break;   // cut inside this record
        const size_t begin = pos + head, size = static_cast<size_t>(length);
        std::string checked(1, static_cast<char>(kind));
        checked.append(all.substr(begin, size));
        if (ByteReader(all.substr(begin + size, 4)).u32() != crc32(checked)) {
            error = "the recording is damaged" + at(recordAt);
            return nullptr;
        }
        // pos now stands after this record; messages below use recordAt to name where it began.
        pos = begin + size + 4;
        ByteReader in(all.substr(begin, size));
        const bool expected = stage == Stage::Header ? kind == RecordKind::Header
                              : stage == Stage::Files ? kind == RecordKind::DataFile || kind == RecordKind::Start
                                                      : kind != RecordKind::Header && kind != RecordKind::DataFile &&
                                                            kind != RecordKind::Start;
        if (!expected) { error = "the recording has a record out of place" + at(recordAt); return nullptr; }
        bool whole = true;
        if (kind == RecordKind::Header) {
            whole = readHeader(in, rec->header);
            stage = Stage::Files;
        } else if (kind == RecordKind::DataFile) {
            DataFile f;
            f.path = in.text(4096);
            f.bytes = in.text();
            whole = !in.failed() && in.atEnd() && rec->files.size() < kMostFiles;
            // Tested while parsing, so a recording with such a path is refused before any file is
            // laid out.
            if (whole && !insideFolder(f.path)) { error = "the recording names a file outside its data folder" + at(recordAt); return nullptr; }
            rec->files.push_back(std::move(f));
        } else if (kind == RecordKind::Start) {
            whole = in.atEnd();
            stage = Stage::Play;
        } else {
            whole = playRecordIsWhole(kind, all.substr(begin, size), input);
            rec->records.push_back({kind, begin, size});
            if (kind == RecordKind::Frame) ++rec->frames;
        }
        if (!whole) { error = "the recording holds a record it cannot read" + at(recordAt); return nullptr; }
        // Moves only past records that were accepted, so after a cut it marks where the last whole
        // one ends.
        rec->wholeBytes = pos;
        if (kind == RecordKind::End) {
            rec->complete = true;
            if (pos != all.size()) { error = "the recording goes on after its end" + at(pos); return nullptr; }
        }
    }
    if (stage != Stage::Play) { error = "the recording is cut short before its play begins"; return nullptr; }
    if (!rec->complete) {
        // A cut play ends with its last whole frame and that frame's checks.
        size_t keep = 0;
        // For frame, check, console, frame, check, widget, keep ends as 4 and the check after it
        // makes it 5, so the widget press is dropped. With no frame it stays 0 and the list is
        // emptied. The frames count needs no change, as no frame is ever dropped.
        for (size_t i = 0; i < rec->records.size(); ++i)
            if (rec->records[i].kind == RecordKind::Frame) keep = i + 1;
        while (keep > 0 && keep < rec->records.size() && rec->records[keep].kind == RecordKind::Check) ++keep;
        rec->records.resize(keep);
    }
    return rec;
}

} // namespace eng
