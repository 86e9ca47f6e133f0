/*
 * Checks the options that say where output goes: the log, and a picture of the icon with its size.
 * Words go through the shared Parse helper, and accepted values are read from the options.
 * Refusals are searched for the option or value at fault, so the rest of the wording may change
 * freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/app/CommandLine.h"

namespace {

using app::test::Parse;

TEST(LogOption, NamesAFileOrStandardError) {
    EXPECT_EQ(Parse({"--headless"}).options.logPath, "") << "the state folder's log by default";
    EXPECT_EQ(Parse({"--log", "/tmp/run.log"}).options.logPath, "/tmp/run.log");
    EXPECT_EQ(Parse({"--log=-"}).options.logPath, "-");
    // The first list spells out its type because the loop takes its element type from it; the bare
    // braces after it convert to the same type.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--log"}, {"--log", ""}, {"--log="}}) {
        const auto r = Parse(words);
        EXPECT_NE(r.error.find("'--log'"), std::string::npos) << r.error;
    }
}

TEST(IconOption, TakesAPictureAndASize) {
    const auto r = Parse({"--icon", "/tmp/crease.png", "--size", "48"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.iconPath, "/tmp/crease.png");
    EXPECT_EQ(r.options.iconSize, 48);
    // Without `--size` the icon is 256. The next two lines take the smallest and largest sizes, 16
    // and 1024, and show that the size may come before the icon.
    EXPECT_EQ(Parse({"--icon", "/tmp/crease.png"}).options.iconSize, 256);
    EXPECT_EQ(Parse({"--size=16", "--icon=a.png"}).options.iconSize, 16);
    EXPECT_EQ(Parse({"--icon", "a.png", "--size", "1024"}).options.iconSize, 1024);
}

// 15 and 1025 lie just outside the accepted range. A size on its own is refused too, since it
// means nothing without an icon to draw.
TEST(IconOption, MalformedRequestsAreRefused) {
    const struct {
        std::vector<std::string> words;
        // A piece of the message that must appear somewhere in it, mostly the quoted word at
        // fault.
        const char* says;
    } cases[] = {
        {{"--icon"}, "'--icon'"},
        {{"--icon", ""}, "'--icon'"},
        {{"--icon", "a.png", "--size"}, "'--size'"},
        {{"--icon", "a.png", "--size", "15"}, "'15'"},
        {{"--icon", "a.png", "--size", "1025"}, "'1025'"},
        {{"--icon", "a.png", "--size", "48px"}, "'48px'"},
        {{"--icon", "a.png", "--size", "-48"}, "'-48'"},
        {{"--size", "48"}, "goes with '--icon"},
    };
    for (const auto& c : cases) {
        const auto r = Parse(c.words);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.words.back() << ": " << r.error;
    }
}

}  // namespace
