// A practice innings in the whole stadium with nobody batting: the tutorial of a fresh install
// holds at its first swipe prompt; after the tutorial, deliveries come every 14.1 seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeliveryScene.h"
#include "engine/core/Log.h"

namespace scene::test {
namespace {

using engine::LogCapture;

std::vector<std::string> CycleLines(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.text == "Looking" || line.text.find(" : Bowling for ") != std::string::npos)
            out.push_back(line.text);
    return out;
}

TEST(PracticeInnings, FreshInstallHoldsAtTheFirstTutorialPrompt) {
    DeliveryScene s(1, true);
    LogCapture log;
    s.StartPractice();
    s.Frames(60 * 60);
    EXPECT_EQ(CycleLines(log),
              (std::vector<std::string>{"Looking", "Left : Bowling for leg Glance"}));
    EXPECT_EQ(s.scene.time.timeScale, 0);
    EXPECT_TRUE(s.bowling->canvasTutorial->activeSelf());
    EXPECT_TRUE(s.bowling->leftSwipeUI_Tutorial->activeSelf());
    EXPECT_FALSE(s.bowling->rightSwipeUI_Tutorial->activeSelf());
    EXPECT_TRUE(game::BatsmanManager::instance->giveInputOnce);
    // Frozen early in its flight, before it pitches, so the prompted swipe is in time.
    EXPECT_TRUE(s.BallShown());
    EXPECT_FALSE(s.ballProbe->firstPitch.has_value());
    EXPECT_EQ(s.triggerProbe->ballEntries, 0);
}

TEST(PracticeInnings, AfterTheTutorialADeliveryComesEveryFourteenPointOneSeconds) {
    DeliveryScene s(1);
    LogCapture log;
    s.StartPractice();
    std::vector<int> chosenAt;
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        const int before = log.Count("Looking");
        s.Frames(1);
        if (log.Count("Looking") > before) chosenAt.push_back(frame);
        if (game::OverManager::instance->currentWickets > 0) break;
    }
    ASSERT_GE(chosenAt.size(), 2u);
    EXPECT_EQ(chosenAt[0], 120);
    for (size_t i = 1; i < chosenAt.size(); ++i) EXPECT_EQ(chosenAt[i] - chosenAt[i - 1], 846);
    // Each "Looking" is followed by the line of the routine it chose.
    const auto lines = CycleLines(log);
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        EXPECT_EQ(lines[i], "Looking");
        EXPECT_NE(lines[i + 1].find(" : Bowling for "), std::string::npos);
    }
    EXPECT_EQ(s.scene.time.timeScale, 1);
}

}  // namespace
}  // namespace scene::test
