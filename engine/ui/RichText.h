#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A stretch of a label drawn in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color{1, 1, 1, 1};
    int size = 32;
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into styled runs. Understood tags: <b>, <i>, <color=#RRGGBB>,
// <color=#RRGGBBAA> and <size=N>, each in force until its end tag (</b>, </i>, </color>,
// </size>) or the end of the text. Anything else, including a malformed tag or an end tag with
// nothing to close, is shown as written.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize);

// The text the player reads, without the tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
