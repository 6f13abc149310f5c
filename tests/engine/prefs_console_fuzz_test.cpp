// Seeded random mutation of preference files and console lines: whatever the
// bytes, the loader and the console answer, nothing crashes or trips the
// sanitizers, no transform becomes NaN, and every store saves and reloads.
// LAPAKRIA_FUZZ_RUNS scales the runs (the `fuzz_long` target runs many).
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

#include "engine/prefs.hpp"
#include "game/core/console_commands.hpp"
#include "game/player/player_commands.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

using eng::PreferenceStore;

namespace {

// A variable that is unset, zero, negative or not a number leaves the brief count in force,
// because atol returns 0 for text that does not start with a number.
long runs(long brief) {
    const char* n = std::getenv("LAPAKRIA_FUZZ_RUNS");
    return n && std::atol(n) > 0 ? std::atol(n) : brief;
}

/// Mutates texts of a corpus: flips, inserts, cuts, repeats and splices
/// bytes, and drops in tokens that have broken parsers before.
class Mutator {
public:
    // The corpus must not be empty, since picking from it takes a remainder by its size. One build
    // with one seed gives the same series of texts, so a failing text turns up again at the same
    // run.
    Mutator(std::vector<std::string> corpus, uint32_t seed) : corpus_(std::move(corpus)), rng_(seed) {}

    // Works on a copy of a corpus entry, so edits pile up within one text, one to four of them,
    // but never from one call to the next.
    std::string next() {
        std::string s = pick(corpus_);
        const int edits = 1 + static_cast<int>(rng_() % 4);
        for (int i = 0; i < edits; ++i) edit(s);
        return s;
    }

private:
    void edit(std::string& s) {
        // The position may equal the size, so that an insert can also append: a text of 5 bytes
        // gives 0 to 5.
        const size_t at = s.empty() ? 0 : rng_() % (s.size() + 1);
        switch (rng_() % 7) {
        // Flips one bit. The position can be one past the last byte, and the remainder turns that
        // into 0.
        case 0: if (!s.empty()) s[at % s.size()] ^= static_cast<char>(1 << (rng_() % 8)); break;
        case 1: s.insert(at, 1, static_cast<char>(rng_() % 256)); break;
        // Erasing at the very end is allowed and a count that runs past it is clipped; a count of
        // 0 leaves the text as it was.
        case 2: s.erase(at, rng_() % 8); break;
        // The repeated piece is a copy made by substr before the insert moves the text. An empty
        // text is skipped because the remainder by its size would divide by zero.
        case 3: if (!s.empty()) s.insert(at, s.substr(rng_() % s.size(), rng_() % 16)); break;
        case 4: {
            const std::string& other = pick(corpus_);
            // Joins the head of this text to the tail of another entry, or of the same one. Either
            // part may come out empty.
            s = s.substr(0, at) + other.substr(rng_() % (other.size() + 1));
            break;
        }
        // Takes the draws 5 and 6, so a token goes in twice as often as any other single edit is
        // made.
        default: s.insert(at, pick(kTokens)); break;
        }
    }
    template <class C>
    const std::string& pick(const C& c) { return c[rng_() % c.size()]; }

    // Several numbers sit just outside a type: 2147483648 is one above the largest 32-bit int,
    // 18446744073709551616 one above the largest 64-bit unsigned value, and 5e38 is beyond float
    // but not double. Among the bytes are a lone surrogate escape and sequences that are not valid
    // UTF-8; the 3000 brackets test deep nesting.
    inline static const std::vector<std::string> kTokens = {
        "1e39", "-1e20", "3e9", "5e38", "1e300", "-2147483649", "2147483648", "99999999999", "18446744073709551616",
        "nan", "inf", "-inf", "0x10", "3.5", "-0", "1e-400", "null", "true", "\"", "\\", "\\u0000", "\\ud800",
        "\xe9", "\xff\xfe", "\xc0\x80", "{", "}", "[", "]", ":", ",", "\t", "\r", "\n", "#", "\"kind\"",
        "\"value\"", "\"float\"", "\"int\"", "\"string\"", "[[[[[[[[[[[[[[[[[[[[", std::string(3000, '['),
        "Mouse X", "\"Mouse X\"", "left shift", "mouse 0", "Player", "MenuSystem", "klikPlay", "Day", "duit",
    };
    std::vector<std::string> corpus_;
    std::mt19937 rng_;
};

bool finite(const eng::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(PrefsConsoleFuzz, AnyFileTextLoadsOrIsRefusedAndWhatLoadsSavesTheSame) {
    Mutator mutate({R"({"duit":{"kind":"float","value":812.5},"Day":{"kind":"int","value":4}})",
                    R"({"dekorlokasi":{"kind":"string","value":"[{\"id\":\"3\",\"x\":1.5}]"},"toko":{"kind":"float","value":1}})",
                    R"({"a":{"kind":"int","value":-2147483648},"b":{"kind":"float","value":-3.4e38}})", "{}"},
                   20261224);
    testing_support::TempFolder folder;
    const long n = runs(20000);
    for (long i = 0; i < n; ++i) {
        const std::string text = mutate.next();
        PreferenceStore::Values values;
        // A refusal has to be a std::exception. Any other thrown type escapes this handler and
        // fails the test.
        try {
            values = PreferenceStore::parse(text, {});
        } catch (const std::exception&) {
            continue;   // no store at all: the file is kept aside
        }
        const std::string saved = PreferenceStore::serialize(values);
        // The first parse may skip bad entries in silence, but the saved text must load without
        // one logged line. FAIL returns from the lambda alone, so the comparison still takes
        // place.
        ASSERT_EQ(PreferenceStore::parse(saved, [&](const std::string& l) { FAIL() << l << " in " << saved; }), values)
            << "what loads, saves and loads the same";
        if (i % 64 == 0) {   // now and then the whole path through a file
            // The unnamed stream closes at the end of this statement, so the bytes are in the file
            // before the store opens it.
            std::ofstream(folder.path() / "prefs.json", std::ios::binary) << text;
            PreferenceStore store(folder.path() / "prefs.json");
            store.setString("probe", text);
            ASSERT_TRUE(store.flush());
        }
    }
}

TEST(PrefsConsoleFuzz, AnyConsoleLineAnswersAndLeavesTheTownFinite) {
    testing_support::TestSession game;
    auto& scene = game->scene();
    // A console of its own, so that no mutated run can take more than a few frames.
    int budget = 0;
    // Frames beyond the budget are skipped, not refused: a line asking for 5 steps with a budget
    // of 3 calls this five times and plays three frames. The budget is held by reference and must
    // outlive the console.
    eng::Console console(scene, [&] { if (budget-- > 0) game->step(); }, game->frameSeconds());
    game::addGameCommands(console, scene);
    game::addPlayerCommands(console, scene);
    Mutator mutate({"step 2", "run 0.05", "time", "timescale 2", "list tag produk", "count name Player",
                    "obj Player", "text UangText", "show Player 1", "pref get duit", "pref set duit float 12",
                    "pref set Day int 3", "pref set dekorlokasi string \"[]\"", "pref list", "call MenuSystem klikPlay",
                    "call uangSystem none", "press TombolPlay", "hold left shift", "hold mouse 0", "release all",
                    "release e", "axis \"Mouse X\" 40", "axis Horizontal -1", "axis Vertical off", "sounds", "notifs",
                    "player pos 0 1 0", "player aim 90 -10", "player where", "player hand", "help", "# note"},
                   7);
    console.execute("step 1");
    const long n = runs(3000);
    eng::SceneObject* body = scene.findByName("Player", true);
    ASSERT_NE(body, nullptr);
    for (long i = 0; i < n; ++i) {
        const std::string line = mutate.next();
        if (line.rfind("quit", 0) == 0) continue;
        // Set afresh for each line, because the calls of the line before may have taken it below
        // zero.
        budget = 3;
        const auto r = console.execute(line);
        if (!r.ok) {
            ASSERT_EQ(r.text.rfind("error: ", 0), 0u) << line;
        }
        // Checked after each line, so the message names the one that did the harm. The state still
        // builds up from all earlier lines, and that line alone may not show the failure again.
        ASSERT_TRUE(finite(body->position()) && finite(body->eulerAngles())) << "after: " << line;
        ASSERT_FALSE(PreferenceStore::serialize(scene.prefs().all()).empty());
    }
    scene.forEachObject([](eng::SceneObject& o) { EXPECT_TRUE(finite(o.position())) << o.name; });
    EXPECT_TRUE(scene.prefs().flush());
}

} // namespace
