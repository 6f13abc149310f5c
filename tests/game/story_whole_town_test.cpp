// The whole story in the running town from a fresh store, played as a player
// plays it and never a flag written by hand: the first errand, the child, the
// invitation, the boss in front of the shop, the base boss with his twenty
// products and the golden lion bought at the decoration kiosk, then the
// haunted house to the child's closing message. Once in one run, and once
// with a restart after every stage.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/decor/Foto.hpp"
#include "game/town/gang_base_town.hpp"
#include "tests/support/story_session.hpp"

namespace {

namespace ts = testing_support;

class StoryWholeTownTest : public ts::StorySession {
protected:
    /// The base boss: his talk, twenty shop products thrown in, then the
    /// golden lion bought at the kiosk and brought to him.
    void playBaseBoss() {
        meet(game::kBossLabelName, ts::kBaseBoss, 44);
        for (int i = 0; i < 20; ++i) {
            product("10", into("TarnoDiMarkas", i));
            frames(3);
        }
        seconds(21);
        const float before = money();
        goTo(ts::kDecorKiosk);
        frames(2);
        run("press BeliSingaEmas");
        seconds(2);
        EXPECT_EQ(money(), before - 1500) << "the lion is bought";
        goTo(kAway);
        auto pieces = scene().findAll<game::Foto>();
        ASSERT_FALSE(pieces.empty());
        ASSERT_EQ(pieces.back()->name, "6");
        pieces.back()->object()->setPosition(into("TarnoDiMarkas"));
        seconds(44);
        // He walks to the haunted house: five minutes before he is there.
        for (int i = 0; i < 301 && !shown("TarnoDiRumahAngker"); ++i) seconds(1);
        EXPECT_TRUE(shown("TarnoDiRumahAngker"));
    }

    void playWholeStory(bool restartAfterEachStage) {
        ASSERT_EQ(storyFlags(), "flags:");
        std::vector<Stage> stages = {
            {"the first errand", [&] { doErrand(); }, "flags: misi1"},
            {"the child's warning", [&] { meet("Bocil", ts::kChild, 30); }, "flags: misi1 tarno1 bocil segel"},
            {"the invitation", [&] {
                 openInvitation();
                 run("press TombolLinkUndangan");
                 enterCode("KOMET2041");
                 goTo(kAway);
                 frames(2);
             },
             "flags: misi1 bocil segel tarno2"},
            {"the boss in front of the shop", [&] { meet("TarnoDepanLapakria", ts::kBossAtShop, 39); },
             "flags: misi1 bocil tarno3"},
            {"the base boss and the golden lion", [&] { playBaseBoss(); },
             "flags: misi1 bocil singa penjaga rumahAngker"},
        };
        for (Stage& s : stagesFromTheHauntedHouse()) stages.push_back(std::move(s));
        playStages(stages, restartAfterEachStage);
        start();
        EXPECT_EQ(text("BocilTBKendSD"), "( Cooming Soon 1.4) ");
        EXPECT_EQ(text("TBK2Markas"), "(Completed)");
        EXPECT_TRUE(shown("SenjataMarkas"));
    }
};

TEST_F(StoryWholeTownTest, FromAFreshStoreToTheEndInOneRun) { playWholeStory(false); }

TEST_F(StoryWholeTownTest, FromAFreshStoreToTheEndWithARestartAfterEveryStage) { playWholeStory(true); }

} // namespace
