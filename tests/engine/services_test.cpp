// The scene's services: the preference store, texts, random draws, input.
#include <fstream>
#include <gtest/gtest.h>

#include "engine/console.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::TestWorld;

namespace {

using ServicesTest = TestWorld;

TEST(PlainDecimal, FormatsLikeTheMoneyLabel) {
    struct Case { float v; const char* text; };
    // Seven significant digits are the limit: 1234567 is written out, while 12345678 is rounded to
    // 1.234568 with an exponent. Very small values take the exponent form too, with at least two
    // exponent digits.
    const Case cases[] = {
        {0, "0"}, {537, "537"}, {0.1f, "0.1"}, {-250, "-250"}, {1234567, "1234567"},
        {12345678, "1.234568E+07"}, {2.5f, "2.5"}, {1e-7f, "1E-07"}, {15000, "15000"},
    };
    for (auto& c : cases) EXPECT_EQ(plainDecimal(c.v), c.text) << c.v;
}

TEST(RandomDraws, WholeNumberBoundsAreInclusiveAndRoundingIsToEven) {
    // A fixed seed makes the run repeatable. With ten possible values and 2000 draws, both ends of
    // the range turn up unless a bound is left out.
    Random r(3);
    bool seenLo = false, seenHi = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(20, 29);
        ASSERT_GE(v, 20);
        ASSERT_LE(v, 29);
        seenLo |= v == 20;
        seenHi |= v == 29;
        float f = r.rangeF(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(seenLo && seenHi);
    // Ties go to the even neighbour: 2.5 goes down to 2 while 3.5 goes up to 4.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(roundToInt(-0.5f), 0);
    Random a(9), b(9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000)) << "same seed, same draws";
}

TEST_F(ServicesTest, PreferencesSurviveARestartAndMissingKeysReadEmpty) {
    // A key that was never written is no error: numbers read as 0 and strings as empty.
    EXPECT_EQ(prefs().getFloat("duit"), 0);
    EXPECT_EQ(prefs().getInt("Day"), 0);
    EXPECT_EQ(prefs().getString("dekorlokasi"), "");
    prefs().setFloat("duit", 537);
    prefs().setInt("Day", 4);
    // The text has quotes and braces of its own, which must come back unchanged from the file.
    prefs().setString("dekorlokasi", "{\"a\":1}");
    restart();
    EXPECT_EQ(prefs().getFloat("duit"), 537);
    EXPECT_EQ(prefs().getInt("Day"), 4);
    EXPECT_EQ(prefs().getString("dekorlokasi"), "{\"a\":1}");
}

TEST_F(ServicesTest, PreferencesAreWrittenWhileTheGameRunsNotOnlyAtQuit) {
    prefs().setFloat("toko", 1);
    runSeconds(1);
    // Read the file as a second process would after a crash; the writer keeps
    // wall-clock time, so give it the second it may take.
    EXPECT_TRUE(waitForFile([](const PreferenceStore& other) { return other.getFloat("toko") == 1; }));
}

TEST_F(ServicesTest, ACorruptPreferenceFileIsMovedAsideAndTheGameStartsFresh) {
    // The scene is ended first, so that it no longer holds the preference file this test
    // overwrites.
    scene_.reset();
    {
        // The inner block closes the stream, so the bad text is on disk before the store opens the
        // file.
        std::ofstream out(data_.path() / "prefs.json");
        out << "{ not json";
    }
    std::vector<std::string> logged;
    PreferenceStore store(data_.path() / "prefs.json", [&](const std::string& l) { logged.push_back(l); });
    EXPECT_EQ(store.getFloat("duit"), 0);
    ASSERT_EQ(logged.size(), 1u);
    // Counts files by the start of their name, because what follows the prefix is not fixed.
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(data_.path()))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1) << "the unreadable file is kept, not deleted";
    store.setFloat("duit", 5);
    // Flushed by hand so that the second store, which reads the same path, finds the value at
    // once.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(PreferenceStore(data_.path() / "prefs.json").getFloat("duit"), 5);
}

TEST_F(ServicesTest, HeldKeysRepeatAndNewlyPressedIsOneFrame) {
    hold(Key::E);
    step();
    EXPECT_TRUE(scene().input().pressed(Key::E));
    EXPECT_TRUE(scene().input().held(Key::E));
    step();
    // The key is still down, but pressed was true only for the frame in which it went down.
    EXPECT_FALSE(scene().input().pressed(Key::E));
    EXPECT_TRUE(scene().input().held(Key::E));
    hold(Key::D);
    step();
    EXPECT_EQ(scene().input().axis("Horizontal"), 1);
    EXPECT_EQ(keyFromName("left ctrl"), Key::LeftControl);
    EXPECT_EQ(keyFromName("nonsense"), Key::None);
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
    auto& app = scene().app();
    EXPECT_TRUE(app.openURL("https://example.org/channel"));
    // Refused for its scheme. The next one has the right scheme and is refused for what follows
    // it. Neither is added to the list of opened addresses.
    EXPECT_FALSE(app.openURL("file:///etc/passwd"));
    EXPECT_FALSE(app.openURL("https://x.org/ ; rm -rf /"));
    EXPECT_EQ(app.openedURLs().size(), 1u);
}

TEST_F(ServicesTest, ConsoleErrorsChangeNothingAndCommandsAnswer) {
    int frames = 0;
    // The console moves the game only through this callback, so counting its calls shows how many
    // frames a command ran.
    Console console(scene(), [&] { ++frames; step(); }, kFrame);
    EXPECT_FALSE(console.execute("bogus").ok);
    auto bad = console.execute("pref set duit float lots");
    EXPECT_FALSE(bad.ok);
    // The value is checked before anything is stored: "lots" is not a number, so the key is not
    // even created.
    EXPECT_FALSE(prefs().has("duit"));
    EXPECT_TRUE(console.execute("pref set duit float 12").ok);
    EXPECT_EQ(console.execute("pref get duit").text, "12");
    EXPECT_TRUE(console.execute("step 5").ok);
    EXPECT_EQ(frames, 5);
    auto* o = scene().create("Label");
    o->tag = "produk";
    o->add<TextLabel>()->text = "537";
    EXPECT_EQ(console.execute("text Label").text, "537");
    EXPECT_EQ(console.execute("count tag produk").text, "1");
    EXPECT_FALSE(console.execute("press Label").ok) << "not a button";
    EXPECT_FALSE(console.execute("hold nokey").ok);
}

} // namespace
