/*
 * Checks ParseRichText by the styled runs it makes from short tagged strings, and StripRichText by
 * the text that is left. The caller passes in a base colour and size, and the b, color and size
 * tags change the style until they are closed. Whatever is not understood as a tag stays in the
 * text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kYellow{1, 1, 0, 1};

// The defaults equal the base style passed to the parser, so a case names only what its tags
// change.
TextRun Styled(std::string text, bool bold = false, Color color = kWhite, int size = 30) {
    TextRun r;
    r.text = std::move(text);
    r.bold = bold;
    r.color = color;
    r.size = size;
    return r;
}

TEST(RichText, SplitsStyledRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Six hex digits leave alpha at 1; a further pair sets it, so 80 is 128 and gives 128 / 255.
    // As size 0 is not taken as a tag, the one closing tag ends size 40 and c falls back to 30.
    const Case cases[] = {
        {"87/3", {Styled("87/3")}},
        {"<b>IND</b> 87/3", {Styled("IND", true), Styled(" 87/3")}},
        {"<color=#FFFF00>6</color> runs", {Styled("6", false, kYellow), Styled(" runs")}},
        {"<size=40><b>W</b></size>in", {Styled("W", true, kWhite, 40), Styled("in")}},
        {"<color=#FFFF0080>half</color>", {Styled("half", false, Color{1, 1, 0, 128 / 255.f})}},
        {"<b>open to the end", {Styled("open to the end", true)}},
        // A tag that is not understood leaves the styles in force as they were.
        {"<size=40>a<size=0>b</size>c", {Styled("a<size=0>b", false, kWhite, 40), Styled("c")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text, kWhite, 30), c.runs);
    }
}

TEST(RichText, UnknownOrMalformedTagsStayInTheText) {
    // Among them are a closing tag with nothing open, a colour by name and one with five digits.
    const char* cases[] = {"a < b",       "<u>x</u>",        "</b>tail", "<color=red>x",
                           "<size=big>x", "<color=#12345>x", "x <"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StripRichText(text), text);
    }
    EXPECT_EQ(StripRichText("<b>RUN RATE</b> : <color=#00FF00>6.5</color>"), "RUN RATE : 6.5");
}

}  // namespace
