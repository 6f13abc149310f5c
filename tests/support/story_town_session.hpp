#pragma once
// The story in the running town, for tests: a game started anew over one
// data folder as often as a test likes, past the menu, with the player put
// where the test wants and the story's labels read as they change.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace testing_support {

/// One line of a talk as a test expects it: its text (nullptr: the label is
/// left as it was) and the seconds waited after it.
struct TalkLine {
    const char* text;
    float wait;
};

/// What a label showed, with the seconds since the listening began.
using Heard = std::vector<std::pair<std::string, double>>;

class StoryTownSession {
public:
    struct Spot {
        float x, z;
    };

    StoryTownSession() { pastTheMenu(); }

    /// A new start of the game over the same data folder, past the menu.
    void start() {
        game_.start();
        pastTheMenu();
    }
    eng::Scene& scene() { return game_.scene(); }
    void frames(int n) { game_.frames(n); }
    void seconds(double s) { frames(static_cast<int>(s / game_.session().frameSeconds() + 0.5)); }
    std::string run(const std::string& line) {
        const auto result = game_.session().console().execute(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.text;
        return result.text;
    }
    void goTo(Spot s) { run("player pos " + std::to_string(s.x) + " 6.3 " + std::to_string(s.z)); }
    /// Shown in the hierarchy.
    bool shown(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
    /// Shown by itself (a desktop button hides with the desktop).
    bool up(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeSelf();
    }
    bool exists(const std::string& name) { return scene().findByName(name, true) != nullptr; }
    /// The text of the first label on the named object or under it.
    std::string label(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        eng::TextLabel* l = o ? o->getInChildren<eng::TextLabel>(true) : nullptr;
        return l ? l->text : "(none)";
    }
    float flag(const char* key) { return scene().prefs().getFloat(key); }
    void setFlags(std::initializer_list<const char*> keys) {
        for (const char* key : keys) scene().prefs().setFloat(key, 1);
    }
    float money() { return scene().findFirst<game::uangSystem>()->uang; }
    /// The clips played since the last call.
    std::vector<std::string> cues() {
        std::vector<std::string> out;
        for (const auto& e : scene().drainSounds()) out.push_back(e.clip);
        return out;
    }

    /// Records every text the label `who` shows, with the seconds since the
    /// call, for `seconds` (after walking to `at`, when given; walking away
    /// again `leaveAfter` seconds in, when given). A character that leaves
    /// for good takes its label along: that is heard as `kGone`.
    Heard listen(const std::string& who, double seconds, const Spot* at = nullptr, double leaveAfter = 0) {
        Heard heard;
        std::string last = label(who);
        if (at) goTo(*at);
        const double t0 = scene().time().time();
        const int n = static_cast<int>(seconds / game_.session().frameSeconds());
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (leaveAfter > 0 && i == static_cast<int>(leaveAfter / game_.session().frameSeconds())) goTo(kAway);
            if (!exists(who)) {
                heard.emplace_back(kGone, scene().time().time() - t0);
                break;
            }
            const std::string now = label(who);
            if (now != last) heard.emplace_back(now, scene().time().time() - t0);
            last = now;
        }
        return heard;
    }
    static constexpr const char* kGone = "(gone)";
    /// Inside the shop, clear of every story volume.
    static constexpr Spot kAway{-426.0f, -462.5f};

    /// Every line of `talk` heard once, `from` seconds after the listening
    /// began plus the waits before it; with `leaves`, the character is gone
    /// with its last line.
    static void expectHeard(const Heard& heard, const std::vector<TalkLine>& talk, double from = 1.0, bool leaves = false) {
        std::vector<std::pair<std::string, double>> expected;
        double at = from;
        std::string last;
        for (const TalkLine& l : talk) {
            if (l.text && l.text != last) expected.emplace_back(l.text, at);
            if (l.text) last = l.text;
            at += l.wait;
        }
        if (leaves) expected.back().first = kGone;
        std::string got;
        for (const auto& [text, when] : heard) got += "\n  " + std::to_string(when) + " " + text;
        ASSERT_EQ(heard.size(), expected.size()) << "heard:" << got;
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].first, expected[i].first);
            EXPECT_NEAR(heard[i].second, expected[i].second, 0.04) << expected[i].first;
        }
    }

private:
    void pastTheMenu() {
        run("press TombolPlay");
        frames(2);
    }
    RestartingSession game_;
};

} // namespace testing_support
