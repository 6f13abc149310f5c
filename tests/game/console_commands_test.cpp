// The game's console commands in the running game.
#include <gtest/gtest.h>

#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(GameCommands, NotifsListsTheTextsShownSinceTheLastCall) {
    testing_support::TestSession game;
    game::Session& session = *game;
    auto& console = session.console();
    // Nothing has been shown yet, so this fixes the starting point for the next call.
    EXPECT_EQ(console.execute("notifs").text, "0 shown");
    console.execute("step 1");   // operations wait for their behaviour's first frame
    console.execute("call testfungsinotif notifSaveGame");
    console.execute("call testfungsinotif sampah");
    console.execute("run 1.5");
    // The texts come in the order in which they were shown, and reading them empties the list: the
    // same command straight afterwards reports none.
    EXPECT_EQ(console.execute("notifs").text, "2 shown\n  Game Berhasil Di Simpan!\n  Barang Terbuang di sampah!");
    EXPECT_EQ(console.execute("notifs").text, "0 shown");
    EXPECT_EQ(console.execute("text UangText").text, "0");
}

TEST(GameCommands, UsageOfCommandsWithoutArgumentsEndsAtTheName) {
    testing_support::TestSession game;
    auto& console = game->console();
    const std::string help = console.execute("help").text;
    // A space before a line end would mean that a command without arguments was printed with an
    // empty argument list after its name.
    EXPECT_EQ(help.find(" \n"), std::string::npos) << help;
    EXPECT_NE(help.find("\nstory\n"), std::string::npos) << help;
    EXPECT_NE(help.find("\nstep FRAMES\n"), std::string::npos) << help;
    for (const char* line : {"world x", "quit now", "save 1"}) {
        const std::string error = console.execute(line).text;
        // Each line carries one argument too many. The expected name is the part before the first
        // space, so "world x" must answer with "(usage: world)" and nothing after the name.
        const std::string name(line, std::string(line).find(' '));
        EXPECT_NE(error.find("(usage: " + name + ")"), std::string::npos) << error;
    }
}

TEST(GameCommands, PressOnAButtonThatTakesNoClickSaysSo) {
    testing_support::TestSession game;
    auto& console = game->console();
    // Each step depends on the one before: the money is stored before the first frame, the game is
    // started, the player is put where the staff button works, and only then is the guard hired.
    // ASSERT_TRUE stops at the first line that fails.
    for (const char* line : {"pref set duit float 5000", "step 1", "press TombolPlay", "step 1",
                             "player pos -426.9 6.21 -467", "run 1", "press TombolKaryawan", "step 1",
                             "press TombolSewaSatpam", "step 1"})
        ASSERT_TRUE(console.execute(line).ok) << line;
    EXPECT_EQ(console.execute("pref get penjaga").text, "1");
    // Hired: the page's button no longer takes clicks, and the console says so.
    const auto again = console.execute("press TombolSewaSatpam");
    EXPECT_FALSE(again.ok);
    EXPECT_NE(again.text.find("TombolSewaSatpam cannot be pressed now"), std::string::npos) << again.text;
}

} // namespace
