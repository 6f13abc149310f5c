// The key-hint panel lists every key the game reads in play, in the game's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/window/hud.hpp"

namespace {

TEST(KeyHintsTest, EveryKeyOfPlayIsListedInTheGamesLanguage) {
    const auto hints = frontend::keyHints();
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
    const auto row = [](const std::vector<std::pair<std::string, std::string>>& hints, const std::string& action) {
        for (const auto& [keys, what] : hints)
            if (what.rfind(action, 0) == 0) return keys;
        return std::string("missing");
    };
    std::map<std::string, std::string> bound = {{"maju", "W"}, {"kiri", "A"}, {"mundur", "S"}, {"kanan", "D"},
                                                {"ambil", "E"}, {"taruh", "Q"}};
    const frontend::ReboundKey rebound = [&](const std::string& id) { return bound.count(id) ? bound[id] : ""; };
    EXPECT_EQ(row(frontend::keyHints(rebound), "jalan"), "W A S D / panah") << "defaults read as shipped";
    EXPECT_EQ(row(frontend::keyHints(rebound), "ambil untuk"), "E");
    bound["ambil"] = "F";
    bound["maju"] = "Up";
    EXPECT_EQ(row(frontend::keyHints(rebound), "ambil untuk"), "F");
    EXPECT_EQ(row(frontend::keyHints(rebound), "jalan"), "Up A S D");
    EXPECT_EQ(row(frontend::keyHints(rebound), "taruh"), "Q");
    EXPECT_EQ(row(frontend::keyHints(), "ambil untuk"), "E") << "no bindings: the shipped keys";
}

} // namespace
