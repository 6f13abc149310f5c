#pragma once
// The recording file of a play, format 1, our own and binary:
//
//   "LAPAKREC", the format number (u32), then records, each
//   kind (one byte), payload length (varint), payload, CRC-32 of kind and payload (u32)
//
// in this order: one header (game, version, seed, the session's settings),
// one record per file of the data folder as it was at start, the start mark,
// then the play: per frame its duration and input, the interface presses and
// console lines between frames, outside quit requests, a world checksum every
// few seconds, and the end mark. Records are written as they happen, so a file
// cut anywhere holds whole records up to the cut.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/replay/byte_codec.hpp"

namespace eng {

inline constexpr std::string_view kRecordingMagic = "LAPAKREC";
inline constexpr uint32_t kRecordingFormat = 1;

enum class RecordKind : uint8_t {
    Header = 'H', DataFile = 'D', Start = 'S', Frame = 'F', Console = 'C', Widget = 'W', Quit = 'Q', Check = 'K',
    End = 'E',
};

struct RecordingHeader {
    std::string game, version;
    uint64_t seed = 0;
    /// The session's own settings by name (the engine does not read them).
    std::vector<std::pair<std::string, std::string>> settings;
    /// A setting's value, or nothing.
    const std::string* setting(std::string_view name) const;
};

/// A file of the data folder, by its path inside the folder.
struct DataFile {
    std::string path;
    std::string bytes;
};

/// A fingerprint of the world after a frame, in parts that say where a
/// replay went another way.
struct WorldChecksum {
    int64_t frame = 0;
    uint64_t time = 0, random = 0, prefs = 0, objects = 0;
    bool operator==(const WorldChecksum&) const = default;
    /// The names of the parts that differ ("objects, preferences"...).
    std::string differences(const WorldChecksum& other) const;
};

/// The bytes that open every recording.
std::string recordingStart();
/// One record, framed and checked.
std::string encodeRecord(RecordKind kind, std::string_view payload);
std::string encodeHeader(const RecordingHeader& h);
std::string encodeDataFile(const DataFile& f);
void writeChecksum(ByteWriter& out, const WorldChecksum& c);
bool readChecksum(ByteReader& in, WorldChecksum& c);

/// A recording read back and checked from end to end.
class Recording {
public:
    struct Record {
        RecordKind kind;
        size_t begin, size;   ///< the payload within the file's bytes
    };
    /// Reads and checks `file`; nothing, with a reason in `error`, for a file
    /// that is no recording of ours, damaged, or cut before its play begins.
    static std::shared_ptr<const Recording> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<const Recording> parse(std::string bytes, std::string& error);

    RecordingHeader header;
    std::vector<DataFile> files;
    /// The play after the start mark (a cut file: up to its last whole frame).
    std::vector<Record> records;
    size_t frames = 0;       ///< frame records in `records`
    bool complete = false;   ///< the end mark was reached
    size_t wholeBytes = 0;   ///< bytes of whole records (all of them when complete)
    std::string_view payload(const Record& r) const { return std::string_view(bytes_).substr(r.begin, r.size); }

    /// The biggest file a replay reads.
    static constexpr uintmax_t kMostBytes = 1ull << 30;

private:
    std::string bytes_;
};

} // namespace eng
