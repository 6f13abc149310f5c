/*
 * Turns the events of a running game into records and appends them to one file. The constructor
 * lays down the opening bytes, header, data files and start mark; after that the frame calls and
 * session events add records until finish. They all pass through write, which gathers framed bytes
 * in pending_, and flush, which hands them to the file. A null file_ means recording has stopped,
 * and write and flush then do nothing, so callers need not ask.
 */
#include "engine/replay/recorder.hpp"

#include <cerrno>
#include <cstring>

#include "engine/replay/input_codec.hpp"
#include "engine/replay/world_checksum.hpp"
#include "engine/scene.hpp"

namespace eng {

namespace {
/// Wall-clock pacing of the writes only; nothing of the game reads it.
constexpr auto kFlushEvery = std::chrono::milliseconds(200);
}

Recorder::Recorder(const std::filesystem::path& file, Scene& scene, const RecordingHeader& header,
                   const std::vector<DataFile>& startingFiles)
    : path_(file), scene_(scene), lastFlush_(std::chrono::steady_clock::now()) {
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) throw ReplayError("cannot record to " + file.string() + ": " + std::strerror(errno));
    // The opening bytes carry no record framing, so they go straight into pending_, ahead of the
    // first record.
    pending_ = recordingStart();
    write(RecordKind::Header, encodeHeader(header), false);
    for (const auto& f : startingFiles) write(RecordKind::DataFile, encodeDataFile(f), false);
    // Flushing now brings out a failure of anything above: flush closes the file and clears file_,
    // which the next line turns into an exception.
    write(RecordKind::Start, "", true);
    if (!file_) throw ReplayError("cannot record to " + file.string());
    nextCheckTicks_ = secondsToTicks(kCheckEverySeconds);
}

Recorder::~Recorder() {
    // Without a call to finish no end mark is written, and the file reads back as a cut one.
    flush();
    if (file_) std::fclose(file_);
}

int64_t Recorder::frameStarts(int64_t realTicks, Input& input) {
    const InputFrame now = input.frameState();
    ByteWriter w;
    w.varint(static_cast<uint64_t>(realTicks));
    writeInputChange(w, last_, now);
    // The next change is taken against this frame, as the reader will do.
    last_ = now;
    ++frames_;
    realTicks_ += realTicks;
    write(RecordKind::Frame, w.bytes(), false);
    return realTicks;
}

void Recorder::frameEnded() {
    // A long frame gives one checksum, not several: with the mark at 2 seconds and the total at 5,
    // the mark moves on to 6.
    if (realTicks_ < nextCheckTicks_) return;
    while (nextCheckTicks_ <= realTicks_) nextCheckTicks_ += secondsToTicks(kCheckEverySeconds);
    ByteWriter w;
    writeChecksum(w, worldChecksum(scene_));
    write(RecordKind::Check, w.bytes(), true);
}

void Recorder::consoleLine(const std::string& line) {
    ByteWriter w;
    w.text(line);
    write(RecordKind::Console, w.bytes(), true);
}

void Recorder::widget(const WidgetRequest& request) {
    ByteWriter w;
    writeWidgetRequest(w, request);
    write(RecordKind::Widget, w.bytes(), true);
}

void Recorder::quitRequested() { write(RecordKind::Quit, "", true); }

void Recorder::finish() {
    if (!file_) return;
    ByteWriter w;
    writeChecksum(w, worldChecksum(scene_));
    write(RecordKind::End, w.bytes(), true);
    // The write above may have failed and closed the file already, hence the second test of file_.
    if (file_ && std::fclose(file_) != 0) scene_.app().log("recording " + path_.string() + ": cannot be closed");
    file_ = nullptr;
}

void Recorder::write(RecordKind kind, const std::string& payload, bool flushNow) {
    if (!file_) return;
    pending_ += encodeRecord(kind, payload);
    // The time is looked at only when a record arrives; no timer runs between records.
    if (flushNow || std::chrono::steady_clock::now() - lastFlush_ >= kFlushEvery) flush();
}

void Recorder::flush() {
    if (!file_ || pending_.empty()) return;
    lastFlush_ = std::chrono::steady_clock::now();
    const bool ok = std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size() && std::fflush(file_) == 0;
    pending_.clear();
    if (ok) return;
    // The message is built before fclose, which may change errno.
    scene_.app().log("recording " + path_.string() + " stopped: " + std::strerror(errno));
    std::fclose(file_);
    file_ = nullptr;
}

} // namespace eng
