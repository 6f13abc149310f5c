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

class StoryChainTownTest : public testing_support::StorySession {
protected:
    void playChain(bool restartAfterEachStage) {
        setFlags({keys::misi1, keys::bocil, keys::singa, keys::penjaga, keys::rumahAngker});
        start();
        money() = 0;
        playStages(stagesFromTheHauntedHouse(), restartAfterEachStage);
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
