// --play practice: read from the command line, and an innings started at once in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

// A real argument list starts with the program's name, so one is put in front. The list is taken
// by value so that it can grow without touching the caller's.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "crease");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(PlayOption, ReadsPractice) {
    EXPECT_EQ(Parse({"--play", "practice"}).options.play, "practice");
    EXPECT_EQ(Parse({"--play=practice", "--headless"}).options.play, "practice");
    EXPECT_EQ(Parse({"--headless"}).options.play, "");
}

TEST(PlayOption, RefusesAnythingElseWithAClearMessage) {
    const ParseResult missing = Parse({"--play"});
    EXPECT_NE(missing.error.find("'--play' needs"), std::string::npos) << missing.error;
    const ParseResult wrong = Parse({"--play", "cricket"});
    EXPECT_NE(wrong.error.find("not 'cricket'"), std::string::npos) << wrong.error;
    // An empty value after the equals sign is refused rather than read as the default, which is
    // also an empty string.
    EXPECT_FALSE(Parse({"--play="}).error.empty());
}

// The store lives in the test's own folder, so progress starts out empty. Tests declare the folder
// before the session, which means the session is destroyed first, while its folder still exists.
Options Practice(const engine::testing::TempFolder& folder) {
    Options options;
    options.headless = true;
    options.seed = 1;
    options.prefsPath = (folder / "progress.db").string();
    options.play = "practice";
    return options;
}

// Counts lines that equal the text exactly. The log's own Count is used below with mere fragments
// of lines, which would be too loose for a short word like "Looking".
int Count(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == text ? 1 : 0;
    return n;
}

TEST(PlayPractice, AFreshGameHoldsAtTheTutorialsFirstPrompt) {
    engine::testing::TempFolder folder;
    engine::LogCapture log;
    GameSession session(Practice(folder));
    EXPECT_EQ(game::UIManager::instance->matchMode, "PracticeMode");
    // This steps 3600 frames, a full minute at normal speed. Still only one ball is prepared,
    // because the tutorial's prompt sets the time scale to 0 and the game waits there for the
    // player.
    for (int i = 0; i < 60 * 60; ++i) session.scene().Step(1 / 60.f);
    EXPECT_EQ(Count(log, "Looking"), 1);
    EXPECT_EQ(log.Count("Left : Bowling for leg Glance"), 1);
    EXPECT_EQ(session.scene().time.timeScale, 0);
    EXPECT_TRUE(game::BowlingManager::instance->tutorialMode);
}

TEST(PlayPractice, AfterTheTutorialItBowlsFromTheFirstBall) {
    engine::testing::TempFolder folder;
    // Marks the tutorial as done. It has to be written before the session is made, so that the new
    // game finds it in its store.
    engine::OpenPreferenceStore(folder / "progress.db")->SetInt("Tutorial", 1);
    engine::LogCapture log;
    GameSession session(Practice(folder));
    // The first delivery 2 s in, the next 14.1 s later.
    for (int i = 0; i < 60 * 17; ++i) session.scene().Step(1 / 60.f);
    // 17 s covers the deliveries at 2 s and at 2 + 14.1 = 16.1 s; a third would come at about 30.2
    // s.
    EXPECT_EQ(Count(log, "Looking"), 2);
    EXPECT_EQ(log.Count(" : Bowling for "), 2);
    EXPECT_EQ(session.scene().time.timeScale, 1);
}

TEST(PlayPractice, EndsWhenItsNeedLinesBallsAreBowled) {
    engine::testing::TempFolder folder;
    engine::OpenPreferenceStore(folder / "progress.db")->SetInt("Tutorial", 1);
    GameSession session(Practice(folder));
    // The managers are reached through static pointers that are usable only once the session has
    // built the game, so this must come after it.
    game::OverManager& overs = *game::OverManager::instance;
    // The full match's chase: its target, its balls.
    EXPECT_EQ(overs.targetRuns, game::ChallengeCreator::instance->fullMatchTargetRun);
    const int balls = overs.remainingBalls;
    EXPECT_EQ(balls, 36);
    // Starting at 1 makes 35 calls for 36 balls. The match must still be open with one ball left,
    // and the next call closes it.
    for (int i = 1; i < balls; ++i) overs.OverWatcher();
    EXPECT_FALSE(overs.matchIsOver);
    overs.OverWatcher();
    EXPECT_TRUE(overs.matchIsOver);
    // Counting balls scores no runs: the whole target is still needed.
    EXPECT_EQ(overs.remainingBallText->text,
              "NEED " + std::to_string(overs.targetRuns) + " RUNS FROM 0 BALLS");
}

// The empty string stands for no match asked for. Each round has its own folder and session, so
// nothing saved by one start can affect the next.
TEST(StartScreen, TheGameOpensAtTheWelcomeScreenUnlessAMatchIsAskedFor) {
    for (const char* play : {"", "practice", "full"}) {
        SCOPED_TRACE(play);
        engine::testing::TempFolder folder;
        Options options = Practice(folder);
        options.play = play;
        GameSession session(options);
        // One frame is stepped before looking, so the check sees the scene as it is after its
        // first update.
        session.scene().Step(1 / 60.f);
        const bool menus = std::string(play).empty();
        // The two checks are opposites: exactly one of the welcome screen and the match display
        // may be found.
        EXPECT_EQ(session.scene().Find("welcomeScreen") != nullptr, menus);
        EXPECT_EQ(session.scene().Find("gameHUDPanel") != nullptr, !menus);
    }
}

}  // namespace
}  // namespace app
