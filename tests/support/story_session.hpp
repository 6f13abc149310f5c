#pragma once
// The story in the running town: a game started anew over one data folder as
// often as a test likes, past the menu, with the player moved by the console
// and every line a character's label shows recorded with its time.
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
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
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
