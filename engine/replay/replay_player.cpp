/*
 * Drives a scene from the records of a recording, with next_ as the one cursor all paths share.
 * advance walks the records and starts a recorded frame through the scene, which calls back into
 * frameStarts and frameEnded as its tap; those consume the frame record and the checks behind it.
 * Frames run by a console command take their records by the same route. Checksums end in compare,
 * and finish takes the end mark last.
 */
#include "engine/replay/replay_player.hpp"

#include "engine/console.hpp"
#include "engine/replay/input_codec.hpp"
#include "engine/replay/widget_request.hpp"
#include "engine/replay/world_checksum.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"

namespace eng {

ReplayPlayer::ReplayPlayer(std::shared_ptr<const Recording> recording, Scene& scene, Console& console)
    : recording_(std::move(recording)), scene_(scene), console_(console) {
    // A console command may go on only while the next record is a frame. The callback holds this,
    // so the destructor has to clear it.
    console_.setStopCheck([this] { return !nextIs(RecordKind::Frame); });
}

ReplayPlayer::~ReplayPlayer() { console_.setStopCheck({}); }

bool ReplayPlayer::nextIs(RecordKind kind) const {
    return next_ < recording_->records.size() && recording_->records[next_].kind == kind;
}

bool ReplayPlayer::advance() {
    const auto& records = recording_->records;
    while (next_ < records.size()) {
        const auto& r = records[next_];
        ByteReader in(recording_->payload(r));
        switch (r.kind) {
        case RecordKind::Frame:
            // next_ stays put here: frameStarts reads the same payload again and steps past it, so
            // the player must be the scene's tap or the cursor would not move.
            scene_.frameTicks(static_cast<int64_t>(in.varint()));   // the tap takes the record
            return true;
        case RecordKind::Console: {
            // Step past the record before running it: frames inside the command take theirs from
            // next_, and the stop check looks there too.
            ++next_;
            console_.execute(in.text());
            break;
        }
        case RecordKind::Widget: {
            ++next_;
            WidgetRecord w;
            readWidgetRequest(in, w);
            if (!applyWidgetRequest(requestOf(scene_, w)))
                noteDrift("after frame " + std::to_string(scene_.time().frameCount()) + ": the interface widget " +
                          w.path.text() + " is not there to be used");
            break;
        }
        case RecordKind::Quit:
            ++next_;
            scene_.app().quit();
            break;
        case RecordKind::Check:
            ++next_;
            compare(r, "after");
            break;
        default:   // the end mark waits for finish
            return false;
        }
    }
    return false;
}

int64_t ReplayPlayer::frameStarts(int64_t realTicks, Input& input) {
    if (!nextIs(RecordKind::Frame)) {
        // A frame the recording does not have: the play has already gone its own way.
        noteDrift("at frame " + std::to_string(scene_.time().frameCount() + 1) +
                  ": the recording has no such frame here (a command ran longer than recorded)");
        return realTicks;
    }
    ByteReader in(recording_->payload(recording_->records[next_++]));
    const auto ticks = static_cast<int64_t>(in.varint());
    // input_ still holds the previous frame's state, and the record is read on top of it before it
    // replaces the live input.
    readInputChange(in, input_);
    input.restoreFrame(input_);
    ++framesPlayed_;
    return ticks;
}

// Checks are taken as soon as the frame ends, because one left at next_ would make the stop check
// end a console command that still has recorded frames to run.
void ReplayPlayer::frameEnded() {
    while (nextIs(RecordKind::Check)) compare(recording_->records[next_++], "after");
}

void ReplayPlayer::finish() {
    if (nextIs(RecordKind::End)) compare(recording_->records[next_++], "at the end, after");
}

void ReplayPlayer::compare(const Recording::Record& record, const char* when) {
    ByteReader in(recording_->payload(record));
    WorldChecksum recorded;
    readChecksum(in, recorded);
    // Counted before the comparison, so the first checksum is reported as check 1.
    ++checks_;
    const WorldChecksum now = worldChecksum(scene_);
    if (now == recorded) return;
    noteDrift(std::string(when) + " frame " + std::to_string(recorded.frame) + " (game time " +
              plainDecimal(static_cast<float>(scene_.time().time())) + " s, check " + std::to_string(checks_) +
              "): the " + now.differences(recorded) + " differ from the recording");
}

void ReplayPlayer::noteDrift(const std::string& line) {
    if (!drift_.empty()) return;
    drift_ = "replay drifted " + line;
    if (report) report(drift_);
    else scene_.app().log(drift_);
}

} // namespace eng
