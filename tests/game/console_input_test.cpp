// The console in the running town under bad arguments and hostile values:
// every command checks what it is given and answers "error:" otherwise.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

using testing_support::TestSession;

// False if any of the three parts is NaN or infinite.
bool finite(const eng::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(ConsoleArguments, BadArgumentsAreErrorsAndChangeNothing) {
    TestSession game;
    auto& console = game->console();
    // Several entries sit right at a limit: -2147483649 is one below the smallest 32-bit int, 1e39
    // is beyond a float, and 36001 and 601 are just over the run limits. In the C++ text a \x
    // escape takes every hex digit that follows, so the character after \xe9 must not be one.
    const char* refused[] = {
        // numbers out of their kind's range, or no numbers at all
        "pref set x int 99999999999", "pref set x int -2147483649", "pref set x int 3.5", "pref set x int 0x10",
        "pref set x float 1e39", "pref set x float nan", "pref set x float inf", "pref set x float 0x10",
        "pref set x float \" 1\"", "pref set x float +1",
        // text that is not UTF-8, keys that keep their kind
        "pref set name string caf\xe9", "pref set caf\xe9 float 1", "pref set Day float 3.5", "pref set duit int 3",
        "pref set dekorlokasi float 1", "pref set x double 1",
        // unknown names, out-of-range values
        "axis Bogus 1", "axis \"Mouse X\" 3e38", "axis Horizontal 2", "axis \"Mouse Y\" -1e4", "hold nokey",
        "hold e q", "hold left shift now", "release mouse 9", "timescale 101", "player pos 1e38 0 0", "player aim 1e30 0",
        // runs beyond the stated limit
        "step 10000000", "step 36001", "run 1000000", "run 601", "step -1",
        // extra or missing arguments
        "step 1 2", "run", "time now", "help me", "quit now", "sounds all", "notifs all", "show Player 1 2",
        "obj Player extra", "text", "list tag", "count tag x y", "pref get", "pref get a b", "pref list x",
        "pref set x float", "pref set x float 1 2", "call MenuSystem", "call MenuSystem klikPlay now",
        "press", "timescale 1 2", "player where now", "player pos 1 2", "player pos 1 2 3 4", "player aim 1",
        "axis Horizontal", "axis Horizontal 1 2", "release", "save now", "load it", "world all",
    };
    for (const char* line : refused) {
        auto r = console.execute(line);
        EXPECT_FALSE(r.ok) << line;
        // rfind with position 0 can only match at the very start, so this checks that the answer
        // begins with "error: ".
        EXPECT_EQ(r.text.rfind("error: ", 0), 0u) << line << " -> " << r.text;
    }
    // The list tries to set x many times and with several kinds; not one attempt may leave a key
    // behind.
    EXPECT_FALSE(game->scene().prefs().has("x"));
    EXPECT_FALSE(game->scene().prefs().has("Day"));
    EXPECT_EQ(game->scene().time().frameCount(), 0) << "no refused run ran a frame";
    // The accepted counterparts: the largest int, a float just inside the range, Day with its own
    // kind, and the same accented letter as two UTF-8 bytes where the lone \xe9 was refused.
    EXPECT_EQ(console.execute("axis Horizontal 1").ok, true);
    EXPECT_EQ(console.execute("pref set Day int 3").text, "ok");
    EXPECT_EQ(console.execute("pref set x int 2147483647").text, "ok");
    EXPECT_EQ(console.execute("pref set y float -3.4e38").text, "ok");
    EXPECT_EQ(console.execute("pref set name string \"caf\xc3\xa9 au lait\"").text, "ok");
    EXPECT_EQ(console.execute("pref get name").text, "caf\xc3\xa9 au lait");
}

TEST(ConsoleArguments, KeyNamesOfSeveralWordsAreTheKeysTheReadmeNames) {
    TestSession game;
    auto& console = game->console();
    auto& input = game->scene().input();
    struct Case { const char* line; eng::Key key; };
    const Case cases[] = {
        {"hold left shift", eng::Key::LeftShift}, {"hold \"left ctrl\"", eng::Key::LeftControl},
        {"hold mouse 0", eng::Key::Mouse0},       {"hold right shift", eng::Key::RightShift},
        {"hold space", eng::Key::Space},          {"hold e", eng::Key::E},
    };
    for (auto& c : cases) {
        ASSERT_EQ(console.execute(c.line).text, "ok") << c.line;
        console.execute("step 1");
        EXPECT_TRUE(input.held(c.key)) << c.line;
        // "left" is a key name of its own, so a parser that stopped at the first word of "left
        // shift" would hold the arrow key instead.
        EXPECT_FALSE(input.held(eng::Key::Left)) << c.line << " must not hold the Left arrow";
        // Clears the keys before the next case, whose checks would otherwise see what this one
        // still holds.
        console.execute("release all");
        console.execute("step 1");
    }
}

TEST(ConsoleArguments, NoInputPutsANaNIntoThePlayersTransform) {
    TestSession game;
    auto& console = game->console();
    console.execute("step 1");
    ASSERT_EQ(console.execute("call MenuSystem klikPlay").text, "ok");
    auto& input = game->scene().input();
    // What the console refuses, code may still feed: the input holds it in bounds.
    input.setAxisOverride("Mouse X", 3e38f);
    input.setAxisOverride("Horizontal", INFINITY);
    input.setAxisOverride("Vertical", std::nanf(""));
    input.addMouseMotion(INFINITY, -3e38f);
    // Touch positions and the screen size are further ways in: a width of 0 would turn a division
    // by it into infinity or NaN.
    input.setTouches({eng::Touch{0, {NAN, INFINITY}, {1e30f, NAN}, eng::TouchPhase::Began}});
    input.setScreenSize({0, NAN});
    console.execute("step 30");
    eng::SceneObject* body = game->scene().findByName("Player", true);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(finite(body->position())) << console.execute("player where").text;
    EXPECT_TRUE(finite(body->eulerAngles()));
    // The whole scene is checked, since a bad value could spread from the player to objects that
    // follow or are placed by it.
    game->scene().forEachObject([&](eng::SceneObject& o) {
        EXPECT_TRUE(finite(o.position()) && finite(o.eulerAngles())) << o.name;
    });
    EXPECT_LE(std::fabs(input.axis("Mouse X")), 1000);
    // A NaN has no nearest bound to be limited to, so it has to read as 0.
    EXPECT_EQ(input.axis("Vertical"), 0);
}

TEST(ConsoleArguments, ACallBeforeItsBehavioursFirstFrameIsRefusedAndTheGiftIsNotLost) {
    TestSession game;
    auto& console = game->console();
    auto r = console.execute("call MenuSystem klikPlay");   // a script's first line
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.text.find("first frame"), std::string::npos) << r.text;
    EXPECT_FALSE(console.execute("press TombolPlay").ok);
    // The refused call and press must not mark the player as known, or the first-play gift would
    // be skipped when play is really started.
    EXPECT_FALSE(game->scene().prefs().has("newuser"));
    console.execute("step 1");
    ASSERT_EQ(console.execute("call MenuSystem klikPlay").text, "ok");
    console.execute("step 2");
    auto* money = game->scene().findFirst<game::uangSystem>();
    ASSERT_NE(money, nullptr);
    // The 300 must be both in the running money system and in the stored preference, so it is
    // neither lost at the next start nor only written to the store.
    EXPECT_EQ(money->uang, 300) << "the first-play gift is paid as from the button";
    EXPECT_EQ(game->scene().prefs().getFloat("duit"), 300);
}

} // namespace
