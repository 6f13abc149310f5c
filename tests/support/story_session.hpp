#pragma once
// The story in the running town: a game started anew over one data folder as
// often as a test likes, past the menu, with the player moved by the console
// and every line a character's label shows recorded with its time.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/gang_base_town.hpp"
#include "game/session.hpp"
#include "game/story/StoryCharacter.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

/// A line of a talk as the game's script has it: the text (nullptr: the
/// label is left as it was) and the seconds after it.
struct Line {
    const char* text;
    float wait;
};

/// The talk table of a character is the script's, line by line.
template <class Character>
void expectTalk(std::span<const game::TalkStep<Character>> steps, const std::vector<Line>& expected) {
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(std::string(steps[i].text ? steps[i].text : "-"), std::string(expected[i].text ? expected[i].text : "-")) << i;
        EXPECT_EQ(steps[i].wait, expected[i].wait) << i;
    }
}

/// Where a story character stands (its feet), and so where the player
/// stands to meet it.
struct Spot {
    float x, z;
};

// Places the story sends the player to, in the shop and around it.
inline constexpr Spot kErrandSpot{-322.4f, -424.3f};   ///< the first errand's volume
inline constexpr Spot kShopComputer{-426.9f, -467.0f};  ///< the shop computer's zone, behind the counter
inline constexpr Spot kDecorKiosk{-357.0f, -401.0f};    ///< the decoration kiosk's zone
inline constexpr Spot kBonusZone{-462.5f, -476.0f};     ///< pays 1000 at every entry
// Where the story's people stand (their feet), and so where the player meets them.
inline constexpr Spot kBossAtHouse{-468.0f, -557.5f}, kPairAtHouse{-464.5f, -557.5f}, kDeputy{-336.0f, -455.6f};
inline constexpr Spot kChild{-417.0f, -468.5f}, kBossAtShop{-414.5f, -465.5f};
inline constexpr Spot kShopFront{-414.0f, -461.0f}, kAlley{-416.5f, -487.0f};
inline constexpr Spot kTrader{-329.0f, -524.5f}, kEndChild{-335.0f, -520.0f};
inline const Spot kBeefPair{game::kGangBase.x - 2.0f, game::kGangBase.z + 2.5f};
inline const Spot kFlowerPair{game::kGangBase.x + 2.0f, game::kGangBase.z + 2.5f};
inline const Spot kBaseBoss{game::kGangBase.x, game::kGangBase.z + 3.5f};

class StorySession : public ::testing::Test {
protected:
    using Heard = std::vector<std::pair<std::string, double>>;
    static constexpr const char* kGone = "(gone)";
    static constexpr Spot kAway{-426.0f, -462.5f};   ///< inside the shop, clear of every volume

    StorySession() { start(); }

    /// A new start of the game over the same data folder, past the menu.
    void start() {
        session_.reset();
        game::SessionOptions o;
        o.dataDir = data_.path();
        o.quietLog = true;
        session_ = std::make_unique<game::Session>(o);
        frames(2);
        run("press TombolPlay");
        frames(2);
    }
    eng::Scene& scene() { return session_->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_->step();
    }
    void seconds(double s) { frames(static_cast<int>(s / session_->frameSeconds() + 0.5)); }
    std::string run(const std::string& line) {
        const auto result = session_->console().execute(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.text;
        return result.text;
    }
    void goTo(Spot s) { run("player pos " + std::to_string(s.x) + " 6.3 " + std::to_string(s.z)); }
    bool shown(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
    /// Shown by itself (the desktop's buttons hide with the desktop).
    bool up(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeSelf();
    }
    bool exists(const std::string& name) { return scene().findByName(name, true) != nullptr; }
    std::string text(const std::string& name) { return run("text " + name); }
    float flag(const char* key) { return scene().prefs().getFloat(key); }
    void setFlags(std::initializer_list<const char*> keys, float value = 1) {
        for (const char* key : keys) scene().prefs().setFloat(key, value);
    }
    float& money() { return scene().findFirst<game::uangSystem>()->uang; }
    /// The clips played since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : scene().drainSounds()) out.push_back(e.clip);
        return out;
    }

    /// The screen's flashes since the last call.
    int flashes() { return static_cast<int>(scene().findFirst<game::blinkSystem>()->takeShown().size()); }

    game::SaveSystem& store() { return *scene().findFirst<game::SaveSystem>(); }
    /// A copy of a template, its id written first as a seller writes it.
    eng::SceneObject* copy(eng::SceneObject& tmpl, eng::Vec3 at) { return scene().instantiate(tmpl, at, eng::Quat{1, 0, 0, 0}); }
    /// A loose product or a decoration piece of the given id, as a stand or a seller makes it.
    eng::SceneObject* product(const char* id, eng::Vec3 at) {
        store().save2->get<game::Produk>()->name = id;
        return copy(*store().save2, at);
    }
    eng::SceneObject* decoration(const char* id, eng::Vec3 at) {
        store().DekorFoto1->get<game::Foto>()->name = id;
        return copy(*store().DekorFoto1, at);
    }
    /// A point inside the volume of the named character, a little above its
    /// floor, spread by `i` so that things dropped together do not overlap.
    eng::Vec3 into(const std::string& who, int i = 0) {
        const eng::Vec3 foot = scene().findByName(who, true)->position();
        return foot + eng::Vec3{-1.5f + 0.6f * static_cast<float>(i % 6), 0.8f + 0.5f * static_cast<float>(i / 36),
                                -1.5f + 0.6f * static_cast<float>((i / 6) % 6)};
    }

    /// The first line of the `story` console command: the story's flags.
    std::string storyFlags() {
        const std::string s = run("story");
        return s.substr(0, s.find('\n'));
    }

    /// The first errand as a player plays it: the item on the shelf picked
    /// up, carried to the errand's volume and put down there.
    void doErrand() {
        goTo({-417.0f, -454.5f});
        run("player aim 0 30");
        frames(3);
        run("hold mouse 0");   // into the hand
        frames(2);
        run("release mouse 0");
        frames(1);
        goTo(kErrandSpot);
        run("player aim 0 0");
        seconds(1);
        EXPECT_EQ(flag(game::keys::misi1), 0) << "carried in the hand, the item is not handed over";
        run("hold Q");   // put it down inside the volume
        frames(2);
        run("release Q");
        seconds(0.5);
    }
    void openInvitation() {
        goTo(kShopComputer);
        frames(2);
        run("press TombolUndangan");
        frames(1);
    }
    void enterCode(const std::string& code) {
        run("type InputKodeUndangan \"" + code + "\"");
        run("press TombolDaftarGeng");
    }

    /// Walks up to `who` and stays until its talk (and what it starts) has
    /// run `seconds`, then steps back out.
    void meet(const std::string& who, Spot at, double seconds) {
        const auto heard = listen(who, at, seconds);
        EXPECT_FALSE(heard.empty()) << who << " said nothing";
        goTo(kAway);
        frames(2);
    }

    /// A step of the story as a player plays it, and the `story` line's flags after it.
    struct Stage {
        const char* what;
        std::function<void()> play;
        const char* flagsAfter;
    };
    /// Plays the stages in order, checking the flags after each; with
    /// `restartAfterEachStage`, the game starts anew after every stage and
    /// must read the same flags back.
    void playStages(const std::vector<Stage>& stages, bool restartAfterEachStage) {
        for (const Stage& s : stages) {
            SCOPED_TRACE(s.what);
            s.play();
            EXPECT_EQ(storyFlags(), s.flagsAfter);
            if (restartAfterEachStage) {
                start();
                EXPECT_EQ(storyFlags(), s.flagsAfter);
            }
        }
    }

    /// The story from the boss at the haunted house to the child's closing
    /// message, for a store whose flags are those the golden lion leaves.
    std::vector<Stage> stagesFromTheHauntedHouse() {
        return {
            {"the boss at the haunted house", [&] { meet("TarnoDiRumahAngker", kBossAtHouse, 36); },
             "flags: misi1 bocil singa penjaga tarno4"},
            {"the deputy on the bench", [&] { meet("BimoSit", kDeputy, 61); }, "flags: misi1 bocil singa penjaga tarno5"},
            {"the pair at the haunted house", [&] { meet("BimoRumahAngker", kPairAtHouse, 56); },
             "flags: misi1 bocil singa penjaga tarno6"},
            {"the beef", [&] {
                 meet("TarnoDanBimoDiMarkas", kBeefPair, 42);
                 for (int i = 0; i < 40; ++i) {
                     product("19", into("TarnoDanBimoDiMarkas", i % 30));
                     frames(3);
                 }
                 seconds(23);
             },
             "flags: misi1 bocil singa penjaga coomingsoon6"},
            {"the pair at the shop and the computer's video", [&] {
                 meet("TdanBdiLapak13", kShopFront, 76);
                 goTo(kShopComputer);
                 frames(2);
                 run("press TombolKemalSlebew");
                 frames(1);
                 run("press TombolVideoKemal");
                 frames(2);
                 goTo(kAway);
             },
             "flags: misi1 bocil singa penjaga TB13"},
            {"the flowers", [&] {
                 meet("TdanBDiMarkas13", kFlowerPair, 30);
                 for (int i = 0; i < 2; ++i) decoration("4", into("TdanBDiMarkas13", i));
                 seconds(8);
             },
             "flags: misi1 bocil singa penjaga TBK1"},
            {"the alley", [&] { meet("TBK1diLorong", kAlley, 74); }, "flags: misi1 bocil singa penjaga TBK2"},
            {"the money", [&] {
                 meet("TBK2Markas", kTrader, 17);
                 // The trader takes only more than 15000: walks through the bonus zone until then.
                 while (money() <= 15000) {
                     goTo(kBonusZone);
                     frames(3);
                     goTo(kAway);
                     frames(2);
                 }
                 const float before = money();
                 meet("TBK2Markas", kTrader, 48);
                 EXPECT_EQ(money(), before - 15000);
             },
             "flags: misi1 bocil singa penjaga TBK2 TBK3 SM"},
            {"the child's message", [&] { meet("BocilTBKendSD", kEndChild, 25); },
             "flags: misi1 bocil singa penjaga TBK2 TBK3 SM TBK4 BocilSD"},
        };
    }

    /// Walks into `who`'s volume and records every text its label shows, with
    /// the seconds since the player's entry, until `seconds` have passed.
    /// With `leaveAfter`, the player walks out of the volume that many seconds in.
    Heard listen(const std::string& who, Spot at, double seconds, double leaveAfter = 0) {
        Heard heard;
        std::string last = text(who);
        goTo(at);
        const double t0 = scene().time().time();
        const int n = static_cast<int>(seconds / session_->frameSeconds());
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (leaveAfter > 0 && i == static_cast<int>(leaveAfter / session_->frameSeconds())) goTo(kAway);
            if (!exists(who)) {   // a character that leaves for good takes its label along
                heard.emplace_back(kGone, scene().time().time() - t0);
                break;
            }
            const std::string now = scene().findByName(who, true)->getInChildren<eng::TextLabel>(true)->text;
            if (now != last) heard.emplace_back(now, scene().time().time() - t0);
            last = now;
        }
        return heard;
    }

    /// Every line of `talk` heard once, `first` seconds after the entry (the
    /// talk's delay) plus the waits before it; with `leaves`, the character is
    /// gone with its last line.
    static void expectHeard(const Heard& heard, const std::vector<Line>& talk, bool leaves = false, double first = 1.0) {
        Heard expected;
        double at = first;
        std::string last;
        for (const Line& l : talk) {
            if (l.text && l.text != last) expected.emplace_back(l.text, at);
            if (l.text) last = l.text;
            at += l.wait;
        }
        if (leaves) expected.back().first = kGone;
        ASSERT_EQ(heard.size(), expected.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].first, expected[i].first);
            EXPECT_NEAR(heard[i].second, expected[i].second, 0.04) << expected[i].first;
        }
    }
    /// Seconds from the entry to the end of the talk's last wait.
    static double length(const std::vector<Line>& talk) {
        double at = 1.0;
        for (const Line& l : talk) at += l.wait;
        return at;
    }

    TempFolder data_;   // first: it outlives every session
    std::unique_ptr<game::Session> session_;
};

} // namespace testing_support
