// A session's recording and replay: what the recording's header holds of the
// session (the seed and the settings that shape the town and its frames), and
// the events from outside the frame that a recording keeps.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/replay/data_snapshot.hpp"
#include "game/session.hpp"

namespace game {

namespace {
constexpr const char* kGame = "lapakria";

// Seventeen significant digits are enough for strtod to give back the very same double, so a
// replay steps by the recording's exact frame length.
std::string exactDecimal(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}
} // namespace

void Session::startRecording(const std::vector<eng::DataFile>& startingFiles) {
    eng::RecordingHeader h;
    h.game = kGame;
    h.version = options_.gameVersion;
    h.seed = options_.seed;
    h.settings = {
        {"frameSeconds", exactDecimal(options_.frameSeconds)},
        {"autoplay", options_.autoplay ? "1" : "0"},
        {"phone", options_.phone ? "1" : "0"},
        {"phoneRig", phoneRigName(options_.phoneRig)},
    };
    // These files were read before the scene opened the data folder; reading them here instead
    // could pick up what building the town has already written.
    recorder_ = std::make_unique<eng::Recorder>(options_.recordFile, *scene_, h, startingFiles);
    scene_->setFrameTap(recorder_.get());
    console_->setLineObserver([this](const std::string& line) { recorder_->consoleLine(line); });
}

std::optional<SessionOptions> Session::replayOptions(std::shared_ptr<const eng::Recording> recording,
                                                     const std::filesystem::path& dataDir, std::string& error) {
    const eng::RecordingHeader& h = recording->header;
    if (h.game != kGame) {
        error = "a recording of another game (" + h.game + ")";
        return std::nullopt;
    }
    // The recordFile stays empty, so playing a recording back does not start another one.
    SessionOptions o;
    o.seed = h.seed;
    o.dataDir = dataDir;
    // Passes only the exact texts "0" and "1", the two that startRecording writes. A missing flag
    // fails the whole recording instead of falling back to a default.
    auto flag = [&](const char* name, bool& out) {
        const std::string* v = h.setting(name);
        if (!v || (*v != "0" && *v != "1")) return false;
        out = *v == "1";
        return true;
    };
    const std::string* step = h.setting("frameSeconds");
    const std::string* rig = h.setting("phoneRig");
    char* end = nullptr;
    o.frameSeconds = step ? std::strtod(step->c_str(), &end) : 0;
    // The whole text must be a number: "0.02x" stops at the x and is refused. A missing or empty
    // text gives 0 and fails too, as does a step longer than one second.
    const bool stepOk = step && end && *end == '\0' && std::isfinite(o.frameSeconds) && o.frameSeconds > 0 && o.frameSeconds <= 1;
    if (!stepOk || !flag("autoplay", o.autoplay) || !flag("phone", o.phone) || !rig ||
        !phoneRigFromName(rig->c_str(), o.phoneRig)) {
        error = "the recording's session settings are not this game's";
        return std::nullopt;
    }
    o.replay = std::move(recording);
    return o;
}

// Only raises the request, after noting it in the recording; the save and the recording's end mark
// are left to quit().
void Session::requestQuit() {
    if (recorder_) recorder_->quitRequested();
    scene_->app().quit();
}

void Session::runWidgetRequest(const eng::WidgetRequest& request) {
    if (recorder_) recorder_->widget(request);
    eng::applyWidgetRequest(request);
}

} // namespace game
