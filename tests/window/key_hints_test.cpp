// The key-hint panel lists every key the game reads in play, in the game's language.
#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
