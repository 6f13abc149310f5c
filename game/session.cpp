#include "game/session.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render.hpp"
#include "engine/replay/data_snapshot.hpp"
#include "game/autoplay/Autoplay.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/console_commands.hpp"
#include "game/core/look_commands.hpp"
#include "game/player/player_commands.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/store/world_commands.hpp"
#include "game/story/story_commands.hpp"
#include "game/town/town.hpp"

namespace game {

Session::Session(const SessionOptions& options) : options_(options) {
    // The data folder as it is before the game opens it: what a recording
    // starts from, or what a replay puts back.
    std::vector<eng::DataFile> startingFiles;
    std::string error;
    if (!options.recordFile.empty() && !eng::readDataFolder(options.dataDir, startingFiles, error))
        throw eng::ReplayError("cannot record: " + error);
    if (options.replay && !eng::layDataFolder(options.dataDir, options.replay->files, error))
        throw eng::ReplayError("cannot replay: " + error);

    eng::SceneOptions so;
    so.seed = options.seed;
    so.dataDir = options.dataDir;
    so.quietLog = options.quietLog;
    scene_ = std::make_unique<eng::Scene>(so);
    console_ = std::make_unique<eng::Console>(*scene_, [this] { step(); }, options.frameSeconds);
    addGameCommands(*console_, *scene_);
    addPlayerCommands(*console_, *scene_);
    addWorldCommands(*console_, *scene_);
    addLookCommands(*console_, *scene_);
    addStoryCommands(*console_, *scene_);
    ShopStats::reset();
    if (options.phone) scene_->app().platform = "Phone";
    buildTown(*scene_, options.phoneRig);
    if (options.autoplay) addAutoplay();
    if (!options.recordFile.empty()) startRecording(startingFiles);
    if (options.replay) {
        player_ = std::make_unique<eng::ReplayPlayer>(options.replay, *scene_, *console_);
        scene_->setFrameTap(player_.get());
    }
}

void Session::addAutoplay() {
    auto* driver = scene_->create("Autoplay")->add<Autoplay>();
    driver->body = scene_->findByName("Player", true);
    if (driver->body)
        if (auto* cam = driver->body->getInChildren<eng::Camera>(true)) driver->camera = cam->object();
}

Session::~Session() {
    quit();
    scene_->setFrameTap(nullptr);
}

void Session::step() {
    // Frame k lasts round((k+1) * step) - round(k * step) ticks, so that
    // 60 frames of 1/60 s are exactly one second of game time.
    const double step = options_.frameSeconds * eng::kTicksPerSecond;
    const int64_t a = std::llround(static_cast<double>(steps_) * step);
    const int64_t b = std::llround(static_cast<double>(steps_ + 1) * step);
    ++steps_;
    scene_->frameTicks(b - a);
}

void Session::stepReal(double seconds) {
    scene_->frame(std::clamp(seconds, 0.001, 0.1));
}

void Session::quit() {
    if (quit_) return;
    quit_ = true;
    // A quit the player asked for (the console, the window's close, the
    // menu) keeps the world, unless the menu's quit has just saved it.
    if (scene_->app().quitRequested())
        if (auto* store = scene_->findFirst<SaveSystem>(); store && store->lastSaveFrame() != scene_->time().frameCount())
            store->SavePC();
    scene_->quit();
    if (recorder_) recorder_->finish();
    if (player_) player_->finish();
}

} // namespace game
