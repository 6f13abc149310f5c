// The story's chain from the boss at the haunted house to the closing
// message, played in the running town through the console as a player plays
// it: every character walked up to, the goods and flowers thrown in, the
// computer's video entry pressed, the money earned at the bonus zone and
// handed over. Once in one run, and once with a restart after every step;
// the story's flags after each step are those of the key table.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/pref_keys.hpp"
#include "game/town/gang_base_town.hpp"
#include "tests/support/story_session.hpp"

namespace {

namespace keys = game::keys;
using testing_support::Spot;

const Spot kBossAtHouse{-468.0f, -557.5f}, kPairAtHouse{-464.5f, -557.5f}, kDeputy{-336.0f, -455.6f};
const Spot kBeefPair{game::kGangBase.x - 2.0f, game::kGangBase.z + 2.5f};
const Spot kFlowerPair{game::kGangBase.x + 2.0f, game::kGangBase.z + 2.5f};
const Spot kShopFront{-414.0f, -461.0f}, kComputer{-426.9f, -467.0f}, kBonusZone{-462.5f, -476.0f};
const Spot kAlley{-416.5f, -487.0f}, kTrader{-329.0f, -524.5f}, kEndChild{-335.0f, -520.0f};

class StoryChainTownTest : public testing_support::StorySession {
protected:
    /// Walks up to `who` and stays until its talk (and what it starts) has run `seconds`.
    void meet(const std::string& who, Spot at, double seconds) {
        const auto heard = listen(who, at, seconds);
        EXPECT_FALSE(heard.empty()) << who << " said nothing";
        goTo(kAway);
        frames(2);
    }
    std::string storyFlags() {
        const std::string s = run("story");
        return s.substr(0, s.find('\n'));
    }

    struct Stage {
        const char* what;
        std::function<void()> play;
        const char* flagsAfter;
    };
    void playChain(bool restartAfterEachStage) {
        setFlags({keys::misi1, keys::bocil, keys::singa, keys::penjaga, keys::rumahAngker});
        start();
        const std::vector<Stage> stages = {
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
                 goTo(kComputer);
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
                 // 15000 from the gang is not enough: one more walk through the bonus zone.
                 EXPECT_EQ(money(), 15000);
                 goTo(kBonusZone);
                 frames(3);
                 goTo(kAway);
                 frames(2);
                 meet("TBK2Markas", kTrader, 48);
                 EXPECT_EQ(money(), 1000);
             },
             "flags: misi1 bocil singa penjaga TBK2 TBK3 SM"},
            {"the child's message", [&] { meet("BocilTBKendSD", kEndChild, 25); },
             "flags: misi1 bocil singa penjaga TBK2 TBK3 SM TBK4 BocilSD"},
        };
        money() = 0;
        for (const Stage& s : stages) {
            SCOPED_TRACE(s.what);
            s.play();
            EXPECT_EQ(storyFlags(), s.flagsAfter);
            if (restartAfterEachStage) {
                start();
                EXPECT_EQ(storyFlags(), s.flagsAfter);
            }
        }
        start();
        EXPECT_EQ(text("BocilTBKendSD"), "( Cooming Soon 1.4) ");
        EXPECT_EQ(text("TBK2Markas"), "(Completed)");
        EXPECT_TRUE(shown("SenjataMarkas"));
        EXPECT_EQ(money(), 1000);
    }
};

TEST_F(StoryChainTownTest, FromTheHauntedHouseToTheEndInOneRun) { playChain(false); }

TEST_F(StoryChainTownTest, FromTheHauntedHouseToTheEndWithARestartAfterEveryStep) { playChain(true); }

} // namespace
