#pragma once
// Rich text of the game's labels: <color=#rrggbb>..</color> (also #rrggbbaa
// and the common colour names), <b>..</b>, <i>..</i> and <size=N>..</size>,
// nested. A tag that is not understood stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace frontend {

struct TextSpan {
    std::string text;
    glm::vec4 color{1};
    bool bold = false;
    bool italic = false;
    float size = 0;   ///< font size in reference pixels; 0 is the label's own size
};

std::vector<TextSpan> parseRichText(std::string_view text, const glm::vec4& baseColor);

} // namespace frontend
