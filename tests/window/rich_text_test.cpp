// Rich text splits into spans of colour, weight and size; unknown tags stay as text.
#include <gtest/gtest.h>

#include "app/window/rich_text.hpp"

namespace {

using frontend::parseRichText;
using frontend::TextSpan;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};

// Brackets make the places where the text was split visible, so the table below can tell "[a][b]"
// from "[ab]". Colour, weight and size do not show here; no spans give an empty string.
std::string joined(const std::vector<TextSpan>& spans) {
    std::string s;
    for (const auto& sp : spans) s += "[" + sp.text + "]";
    return s;
}

TEST(RichTextTest, TagsSplitTheTextIntoSpans) {
    const struct { const char* text; const char* spans; } cases[] = {
        {"Halo", "[Halo]"},
        {"Uang: <color=#ff0000>$500</color>!", "[Uang: ][$500][!]"},
        {"<b>Toko</b> buka", "[Toko][ buka]"},
        {"<color=#00ff00><b>a</b>b</color>c", "[a][b][c]"},
        {"<size=30>big</size>", "[big]"},
        {"<color=#ff0000>never closed", "[never closed]"},
        {"a < b and <unknown>tag</unknown>", "[a < b and <unknown>tag</unknown>]"},
        {"<color=#zzzzzz>bad</color>", "[<color=#zzzzzz>bad]"},   // a bad tag is text; a stray close is dropped
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(parseRichText(c.text, kWhite)), c.spans) << c.text;
}

TEST(RichTextTest, SpansCarryColourWeightAndSize) {
    // Yields six spans: n, r, y, B, r and s. Tags that meet with no text between them, as before
    // s, add no empty span.
    const auto spans = parseRichText("n<color=#ff000080>r<color=yellow>y<b>B</b></color>r</color><size=24>s</size>", kWhite);
    // Stops the test on a wrong count, since the lines below index up to spans[5].
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].color, kWhite);
    // The last two of the eight digits are the alpha: hex 80 is 128 of 255.
    EXPECT_EQ(spans[1].color, glm::vec4(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(spans[2].color, glm::vec4(1, 0.92f, 0.016f, 1));
    EXPECT_TRUE(spans[3].bold);
    // The bold tag changes the weight alone and keeps the yellow around it.
    EXPECT_EQ(spans[3].color, spans[2].color);
    EXPECT_EQ(spans[4].color, spans[1].color);   // back to the outer colour
    EXPECT_FALSE(spans[4].bold);
    EXPECT_EQ(spans[5].size, 24);
    EXPECT_EQ(spans[5].color, kWhite);
}

TEST(RichTextTest, TheLabelsOwnColourIsTheBase) {
    // The value may stand in quotes. A red base shows that text outside the tag takes the colour
    // passed in, not a fixed white.
    const auto spans = parseRichText("a<color=\"#0000ff\">b</color>", kRed);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].color, kRed);
    EXPECT_EQ(spans[1].color, glm::vec4(0, 0, 1, 1));
}

} // namespace
