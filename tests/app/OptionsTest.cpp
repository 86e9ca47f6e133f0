/*
 * Turns lists of words into options through the shared Parse helper and checks either the values
 * read or the refusal. A result carries both options and an error, and an empty error means the
 * words were understood, so each accepted case checks the error before its values. Refused cases
 * must give a message that begins with the program's name. The tables also pin down the defaults,
 * the limits and the two ways of giving a value, as a separate word or after an equals sign.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/app/CommandLine.h"

namespace {

using app::test::Parse;

TEST(Options, UnderstoodCommandLines) {
    auto r = Parse({"--headless", "--play", "challenge:3", "--autoplay", "--skill", "0.5", "--seed",
                    "42", "--prefs", "/tmp/x.db", "--report", "-", "--seconds", "90"});
    ASSERT_EQ(r.error, "");
    const app::Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.play, "challenge");
    EXPECT_EQ(o.challengeNumber, 3);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FLOAT_EQ(o.skill, 0.5f);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.prefsPath, "/tmp/x.db");
    EXPECT_EQ(o.reportPath, "-");
    EXPECT_TRUE(o.secondsGiven);
    EXPECT_DOUBLE_EQ(o.seconds, 90);

    // The value may be joined with an equals sign. What is not asked for keeps its default: a
    // skill of 0.8, no seed at all rather than a zero, and a flag saying that no time was given.
    auto d = Parse({"--headless", "--play=full"});
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.options.play, "full");
    EXPECT_FALSE(d.options.secondsGiven);
    EXPECT_FLOAT_EQ(d.options.skill, 0.8f);
    EXPECT_FALSE(d.options.seed.has_value());
}

TEST(Options, MalformedCommandLinesAreRefusedWithAMessage) {
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number can hold.
    // Challenges count from 1, so 0 is refused as well as -2. `nan` needs care in a range check,
    // because it compares false with both ends. Plain switches such as `--headless` refuse a
    // value.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--seconds"},
        {"--seconds", "-1"},
        {"--seconds", "ten"},
        {"--seed", "-3"},
        {"--seed", "4294967296"},
        {"--seed", "12x"},
        {"--prefs", ""},
        {"--play"},
        {"--play", "match"},
        {"--play", "challenge:"},
        {"--play", "challenge:0"},
        {"--play", "challenge:-2"},
        {"--play", "challenge:two"},
        {"--skill", "1.5"},
        {"--skill", "-0.1"},
        {"--skill", "nan"},
        {"--report"},
        {"--headless=yes"},
        {"--autoplay=1"},
    };
    for (const auto& words : bad) {
        const auto r = Parse(words);
        EXPECT_NE(r.error, "") << words.front();
        // Finding the prefix at position 0 means that the message starts with it.
        EXPECT_EQ(r.error.rfind("crease: ", 0), 0u) << r.error;
    }
}

// The look to start in: the theme, the batting team and the kits picture.
TEST(Options, LookChoices) {
    struct Case {
        std::vector<std::string> words;
        std::string theme;
        int team;
        std::string kitsPicture;
    };
    // A team becomes a number: IND is 0, NZ is 5 and AUS is 7, while -1 means none was chosen.
    // Zero is thus a real team and must not be tested as "not given".
    const Case good[] = {
        {{}, "", -1, ""},
        {{"--theme", "street"}, "street", -1, ""},
        {{"--theme=pro", "--team", "IND"}, "pro", 0, ""},
        {{"--team", "AUS", "--kits-picture", "/tmp/kits.png"}, "", 7, "/tmp/kits.png"},
        {{"--team=NZ"}, "", 5, ""},
    };
    for (const Case& c : good) {
        const auto r = Parse(c.words);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.theme, c.theme);
        EXPECT_EQ(r.options.team, c.team);
        EXPECT_EQ(r.options.kitsPicturePath, c.kitsPicture);
    }
    // Names are matched with their case, so `ind` is refused although `IND` is accepted. An empty
    // value is refused just like a missing one.
    const std::vector<std::vector<std::string>> bad = {
        {"--theme"},      {"--theme", "night"}, {"--theme", ""},    {"--team"},
        {"--team", "WI"}, {"--team", "ind"},    {"--kits-picture"}, {"--kits-picture", ""},
    };
    for (const auto& words : bad) {
        const auto r = Parse(words);
        EXPECT_NE(r.error, "") << words.back();
        EXPECT_EQ(r.error.rfind("crease: ", 0), 0u) << r.error;
    }
}

// The word after `--autoplay` is optional, so the parser may take it only when it is `person`.
// Anything else there, such as `--skill`, has to be read as the next option.
TEST(Options, AutoplayPersonPlaysTheScriptedPersonAndLeavesTheNextOptionAlone) {
    struct Case {
        std::vector<std::string> words;
        bool person;
    };
    const Case cases[] = {
        {{"--autoplay", "person"}, true},
        {{"--autoplay=person"}, true},
        {{"--autoplay", "--skill", "0.5"}, false},
        {{"--autoplay"}, false},
    };
    for (const Case& c : cases) {
        // The second word is added to the trace only when there is one, as the last case has a
        // single word.
        SCOPED_TRACE(c.words.front() + (c.words.size() > 1 ? " " + c.words[1] : ""));
        const auto r = Parse(c.words);
        ASSERT_EQ(r.error, "");
        EXPECT_TRUE(r.options.autoplay);
        EXPECT_EQ(r.options.autoplayPerson, c.person);
    }
    // 0.5 differs from the default of 0.8, so this fails if `--autoplay` swallowed `--skill`.
    EXPECT_FLOAT_EQ(Parse({"--autoplay", "--skill", "0.5"}).options.skill, 0.5f);
}

}  // namespace
