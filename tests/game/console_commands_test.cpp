// The game's console commands in the running game.
#include <gtest/gtest.h>

#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(GameCommands, NotifsListsTheTextsShownSinceTheLastCall) {
    testing_support::TestSession game;
    game::Session& session = *game;
    auto& console = session.console();
    EXPECT_EQ(console.execute("notifs").text, "0 shown");
    console.execute("step 1");   // operations wait for their behaviour's first frame
    console.execute("call testfungsinotif notifSaveGame");
    console.execute("call testfungsinotif sampah");
    console.execute("run 1.5");
    EXPECT_EQ(console.execute("notifs").text, "2 shown\n  Game Berhasil Di Simpan!\n  Barang Terbuang di sampah!");
    EXPECT_EQ(console.execute("notifs").text, "0 shown");
    EXPECT_EQ(console.execute("text UangText").text, "0");
}

} // namespace
