// The key-hint panel lists every key the game reads in play, in the game's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/window/hud.hpp"

namespace {

// The rows of the key-hint panel are compared with what play offers, on the keyboard and on the
// phone. A hint is a pair of key text and action text, and the tests look rows up by either half.
// The keyboard tests use fixed lists and a small table of bindings, while the phone test starts a
// session for each control rig and takes the button labels from its scene. An on-screen button
// added there without a hint therefore fails the test.
TEST(KeyHintsTest, EveryKeyOfPlayIsListedInTheGamesLanguage) {
    const auto hints = frontend::keyHints();
    // Looks for part of the text, because one row can name several keys.
    auto listed = [&](const std::string& key) {
        return std::any_of(hints.begin(), hints.end(),
                           [&](const auto& h) { return h.first.find(key) != std::string::npos; });
    };
    for (const char* key : {"W A S D", "Left Shift", "Space", "Mouse", "Klik kiri", "Klik kanan", "E", "Q", "R", "X",
                            "Left Ctrl", "Escape", "P", "F1", "F3"})
        EXPECT_TRUE(listed(key)) << key;
    for (const auto& [key, action] : hints)
        for (const char* english : {"walk", "run", "jump", "look", "take", "put down", "throw", "turn", "cursor", "hide"})
            EXPECT_EQ(action.find(english), std::string::npos) << key << ": " << action;
}

TEST(KeyHintsTest, ThePanelNamesTheKeysThePlayerBound) {
    // With a start of 0, rfind can match only at the beginning, so this finds the first row whose
    // action starts with the given words.
    const auto row = [](const std::vector<std::pair<std::string, std::string>>& hints, const std::string& action) {
        for (const auto& [keys, what] : hints)
            if (what.rfind(action, 0) == 0) return keys;
        return std::string("missing");
    };
    std::map<std::string, std::string> bound = {{"maju", "W"}, {"kiri", "A"}, {"mundur", "S"}, {"kanan", "D"},
                                                {"ambil", "E"}, {"taruh", "Q"}};
    // Holds the map by reference, so bindings changed further down show in the next call. The
    // count check keeps the lookup from inserting unknown ids.
    const frontend::ReboundKey rebound = [&](const std::string& id) { return bound.count(id) ? bound[id] : ""; };
    EXPECT_EQ(row(frontend::keyHints(rebound), "jalan"), "W A S D / panah") << "defaults read as shipped";
    EXPECT_EQ(row(frontend::keyHints(rebound), "ambil untuk"), "E");
    bound["ambil"] = "F";
    bound["maju"] = "Up";
    EXPECT_EQ(row(frontend::keyHints(rebound), "ambil untuk"), "F");
    // With one walking key changed, the row spells out all four bound keys and no longer mentions
    // the arrows.
    EXPECT_EQ(row(frontend::keyHints(rebound), "jalan"), "Up A S D");
    EXPECT_EQ(row(frontend::keyHints(rebound), "taruh"), "Q");
    EXPECT_EQ(row(frontend::keyHints(), "ambil untuk"), "E") << "no bindings: the shipped keys";
}

} // namespace

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

/// The town on the phone's controls, with every on-screen button of play it has.
struct PhoneTown {
    explicit PhoneTown(game::PhoneRig rig) : session(testing_support::phoneOptions(data.path(), rig)) {}
    std::vector<std::string> playButtons() {
        std::vector<std::string> labels;
        for (const char* page : {"PlayerInterface", "UiControl"}) {
            std::vector<eng::Button*> buttons;
            session.scene().findByName(page, true)->getAllInChildren(buttons);
            for (auto* b : buttons) labels.push_back(b->label);
        }
        return labels;
    }
    // Declared before the session, whose options use its path; it is therefore also destroyed
    // after the session.
    testing_support::TempFolder data;
    game::Session session;
};

TEST(KeyHintsTest, OnThePhoneThePanelTellsWhatEachOnScreenButtonAndEachHalfDoes) {
    for (game::PhoneRig rig : {game::PhoneRig::FirstPerson, game::PhoneRig::RigidBody}) {
        PhoneTown town(rig);
        const bool keysWalk = rig == game::PhoneRig::RigidBody;
        const auto hints = frontend::phoneHints(keysWalk);
        auto listed = [&](const std::string& where) {
            // The whole text has to match here, so a row must carry exactly the button's label.
            return std::any_of(hints.begin(), hints.end(), [&](const auto& h) { return h.first == where; });
        };
        const auto buttons = town.playButtons();
        // Guards the loop below, which would pass without checking anything if no buttons were
        // found.
        ASSERT_GE(buttons.size(), 5u);
        for (const std::string& label : buttons) EXPECT_TRUE(listed(label)) << label;
        EXPECT_TRUE(listed("Geser kanan layar"));
        EXPECT_EQ(listed("Geser kiri layar"), !keysWalk) << "the mover walks with the keys, not the left half";
        EXPECT_EQ(listed("W A S D / panah"), keysWalk);
    }
}

} // namespace
