// The real town recorded and played back: the autoplay's shop day with
// console lines and an interface press between frames replays to the same
// figures and world, check by check; a replay over other starting data says
// where it went another way.
#include <gtest/gtest.h>

#include "engine/replay/world_checksum.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::TempFolder;

struct Outcome {
    float money = 0;
    int64_t sold = 0, customers = 0;
    eng::WorldChecksum world;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(game::Session& s) {
    auto* money = s.scene().findFirst<game::uangSystem>();
    const auto& stats = game::ShopStats::current();
    return {money ? money->uang : -1, stats.productsSold, stats.customersServed, eng::worldChecksum(s.scene())};
}

class ReplayTownTest : public ::testing::Test {
protected:
    game::SessionOptions recording(uint64_t seed) {
        game::SessionOptions o;
        o.seed = seed;
        o.autoplay = true;
        o.quietLog = true;
        o.dataDir = played_.path() / "data";
        o.recordFile = played_.path() / "play.rec";
        return o;
    }
    std::shared_ptr<const eng::Recording> load() {
        std::string error;
        auto rec = eng::Recording::load(played_.path() / "play.rec", error);
        EXPECT_TRUE(rec) << error;
        return rec;
    }
    /// Replays `rec` over a fresh folder to its end; the drift lines go to `drift`.
    Outcome replay(std::shared_ptr<const eng::Recording> rec, std::vector<std::string>& drift, size_t* checks = nullptr) {
        std::string error;
        auto options = game::Session::replayOptions(rec, replayed_.path() / "data", error);
        EXPECT_TRUE(options) << error;
        options->quietLog = true;
        game::Session s(*options);
        s.replay()->report = [&](const std::string& line) { drift.push_back(line); };
        while (s.replay()->advance()) {}
        s.quit();
        if (checks) *checks = s.replay()->checksCompared();
        return outcomeOf(s);
    }
    TempFolder played_, replayed_;
};

TEST_F(ReplayTownTest, AScriptedShopDayReplaysToTheSameFiguresAndWorld) {
    Outcome played;
    {
        game::Session s(recording(5));
        auto& console = s.console();
        for (const char* line : {"run 5", "pref set duit float 400", "hold w", "step 20", "release w", "run 140"})
            ASSERT_TRUE(console.execute(line).ok) << line;
        // A press from the window's interface, between frames.
        auto* settings = s.scene().findByName("TombolPengaturan", true);
        ASSERT_NE(settings, nullptr);
        s.runWidgetRequest({eng::WidgetRequest::Kind::Press, settings, 0, {}});
        for (int i = 0; i < 30; ++i) s.stepReal(0.011 + 0.002 * (i % 5));   // frames of the window's own lengths
        s.requestQuit();
        s.quit();
        played = outcomeOf(s);
    }
    EXPECT_GT(played.sold, 0) << "the day sells nothing: the replay would prove little";
    std::vector<std::string> drift;
    size_t checks = 0;
    const auto rec = load();
    const Outcome replayed = replay(rec, drift, &checks);
    EXPECT_TRUE(drift.empty()) << drift.front();
    // A check every two seconds of the 145.8 s, and the end mark.
    EXPECT_EQ(checks, 73u);
    EXPECT_EQ(checks, 1 + std::count_if(rec->records.begin(), rec->records.end(),
                                        [](const auto& r) { return r.kind == eng::RecordKind::Check; }));
    EXPECT_EQ(replayed, played);
}

TEST_F(ReplayTownTest, OtherStartingDataIsFoundAtTheFirstCheckAndSaidOnce) {
    {
        game::Session s(recording(2));
        s.console().execute("run 5");
        s.quit();
    }
    auto tampered = std::make_shared<eng::Recording>(*load());
    tampered->files.push_back({"prefs.json", eng::PreferenceStore::serialize({{"duit", 999.f}})});
    std::vector<std::string> drift;
    replay(tampered, drift);
    ASSERT_EQ(drift.size(), 1u);
    EXPECT_NE(drift[0].find("after frame 120 "), std::string::npos) << drift[0];
    EXPECT_NE(drift[0].find("preferences"), std::string::npos) << drift[0];

    auto foreign = std::make_shared<eng::Recording>(*load());
    foreign->header.game = "another";
    std::string error;
    EXPECT_FALSE(game::Session::replayOptions(foreign, replayed_.path() / "x", error));
    EXPECT_NE(error.find("another game"), std::string::npos) << error;
}

} // namespace
