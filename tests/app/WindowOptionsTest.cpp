/*
 * Runs command lines through Parse, which hands back the options with an error text that is empty
 * when they were accepted. The first tests cover screenshot requests, their size and other options
 * of a windowed run, both accepted and refused. The last one drives a FocusPause against a live
 * scene, where leaving the window sets the time scale to 0 and the player's action restores it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FocusPause.h"
#include "app/Options.h"
#include "engine/core/Scene.h"
#include "tests/app/CommandLine.h"

namespace {

using app::test::Parse;

TEST(WindowOptions, ScreenshotsPairAPictureWithAMoment) {
    // A value may be the next word or follow an equals sign; --at is given both ways here. A
    // moment belongs to the --screenshot before it, so b.png gets both the --when names and 0.5.
    const auto r = Parse({"--screenshot", "a.png", "--at", "7", "--screenshot", "b.png", "--when",
                          "BowledBanner,CaughtBanner", "--at=0.5", "--fullscreen", "--ao", "off",
                          "--frame-times", "t.txt", "--audio-out", "m.wav"});
    ASSERT_EQ(r.error, "");
    const app::Options& o = r.options;
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].path, "a.png");
    EXPECT_DOUBLE_EQ(o.screenshots[0].at, 7);
    EXPECT_EQ(o.screenshots[0].when, "");
    EXPECT_EQ(o.screenshots[1].when, "BowledBanner,CaughtBanner");
    EXPECT_DOUBLE_EQ(o.screenshots[1].at, 0.5);
    EXPECT_TRUE(o.fullscreen);
    ASSERT_TRUE(o.ambientOcclusion.has_value());
    EXPECT_FALSE(*o.ambientOcclusion);
    EXPECT_EQ(o.frameTimesPath, "t.txt");
    EXPECT_EQ(o.audioOutPath, "m.wav");
    EXPECT_EQ(Parse({"--headless", "--audio-out=/tmp/x.wav"}).options.audioOutPath, "/tmp/x.wav");
    // The command line never asks for the painted look: the windowed run does.
    EXPECT_FALSE(o.presentation);
    // Left unset, the option stays empty, which keeps "not asked" apart from an explicit off.
    EXPECT_FALSE(Parse({}).options.ambientOcclusion.has_value());
}

TEST(WindowOptions, MalformedScreenshotRequestsAreRefused) {
    // In the third list b.png begins before a.png has a moment, and the --at 1 that follows does
    // not make up for it.
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot"},
        {"--screenshot", "a.png"},
        {"--screenshot", "a.png", "--screenshot", "b.png", "--at", "1"},
        {"--at", "3"},
        {"--screenshot", "a.png", "--at", "1", "--at", "2"},
        {"--screenshot", "a.png", "--at", "-1"},
        {"--screenshot", "a.png", "--at", "soon"},
        {"--when", "CaughtBanner"},
        {"--screenshot", "a.png", "--when", "", "--at", "1"},
        {"--ao", "maybe"},
        {"--ao"},
        {"--fullscreen=yes"},
        {"--frame-times"},
        {"--audio-out"},
        {"--audio-out="},
    };
    for (const auto& words : bad) {
        std::string line;
        for (const auto& w : words) line += w + " ";
        const auto r = Parse(words);
        EXPECT_NE(r.error, "") << line;
        // Finding the prefix at position 0 means the message starts with it.
        EXPECT_EQ(r.error.rfind("crease: ", 0), 0u) << line << ": " << r.error;
    }
}

// The window going away holds the game still; the player's press brings it back at the time
// scale it had, and a second absence before that changes nothing.
// The pictures' size: the shapes the screens are laid out for, within what a driver draws.
TEST(WindowOptions, ScreenshotSizeIsWidthByHeight) {
    EXPECT_EQ(Parse({}).options.screenshotWidth, 1280);
    EXPECT_EQ(Parse({}).options.screenshotHeight, 720);
    const auto tall = Parse({"--screenshot-size", "540x960"});
    ASSERT_EQ(tall.error, "");
    EXPECT_EQ(tall.options.screenshotWidth, 540);
    EXPECT_EQ(tall.options.screenshotHeight, 960);
    // A well-formed size can still be refused: 100 is too narrow and 5000 too wide.
    for (const char* bad : {"", "960", "960x", "x720", "960X720", "96 0x720", "100x720", "5000x720",
                            "960x720x2", "-960x720"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(Parse({"--screenshot-size", bad}).error, "");
    }
}

TEST(FocusPause, HoldsTheTimeScaleUntilThePlayerActs) {
    engine::Scene scene;
    app::FocusPause pause(scene);
    scene.Start();
    EXPECT_FALSE(pause.PlayerActed());
    scene.time.timeScale = 0.5f;
    pause.WindowLeft();
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(scene.time.timeScale, 0);
    const engine::GameObject* note = scene.FindIncludingInactive("FocusPauseNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->activeSelf());
    // The scale is already 0 here; saving it again would lose the 0.5 that has to come back.
    pause.WindowLeft();
    const double before = scene.time.time;
    for (int i = 0; i < 30; ++i) scene.Step(1.0f / 60);
    EXPECT_EQ(scene.time.time, before);
    EXPECT_TRUE(pause.PlayerActed());
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(scene.time.timeScale, 0.5f);
    EXPECT_FALSE(note->activeSelf());
    // With the pause over, another press has nothing to end and reports false.
    EXPECT_FALSE(pause.PlayerActed());
}

}  // namespace
