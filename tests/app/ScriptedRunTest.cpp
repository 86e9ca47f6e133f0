// Scripts played into the real stadium through its touch input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

namespace fs = std::filesystem;

// Writes short scripts to a file, plays them into a session or a whole headless run, and checks
// what was pressed, how long the run took and which status it ended with. The fixture points every
// test at one store and one script path in a temporary directory, so Script has to be called
// before a session is constructed from the options. RunToItsEnd then drives the session frame by
// frame. The last test needs no session and checks how the command line takes the file options.
class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/crease-script-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

struct ScriptedRun : ::testing::Test {
    TempDir dir;
    app::Options options;
    engine::LogCapture quiet;
    void SetUp() override {
        options.headless = true;
        options.prefsPath = (dir.path / "p.db").string();
        options.inputPath = (dir.path / "script.txt").string();
    }
    void Script(const std::string& text) { std::ofstream(options.inputPath) << text; }
    // Frames until the session says the run is over (or the script stops it).
    long RunToItsEnd(app::GameSession& session) {
        long frames = 0;
        // The cap stops a script that never ends. A frame refused by BeforeFrame is not counted,
        // while the one after which AfterFrame ends the run is.
        while (frames < 100000 && session.BeforeFrame()) {
            session.scene().Step(1.0f / 60);
            ++frames;
            if (session.AfterFrame()) break;
        }
        return frames;
    }
};

// A button added over the stadium's own screens is tapped where a finger would, once it shows.
TEST_F(ScriptedRun, ATapPressesAButtonOfTheStadiumsInterface) {
    Script("wait 1\ntap Fixture\n");
    app::GameSession session(options);
    ASSERT_EQ(session.error(), "");
    engine::Scene& scene = session.scene();
    auto& canvas = scene.CreateObject("FixtureCanvas");
    // The high sorting order puts this canvas above the stadium's own, so their controls do not
    // take the tap.
    canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    auto& button = scene.CreateObject("Fixture", &canvas.transform);
    button.AddComponent<engine::UiRect>().sizeDelta = {240, 96};
    button.AddComponent<engine::Image>();
    int clicks = 0;
    button.AddComponent<engine::Button>().onClick = [&] { ++clicks; };
    const long frames = RunToItsEnd(session);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(session.Finish(), 0);
    // A second of waiting, the tap's two frames, then two seconds.
    EXPECT_NEAR(frames, 60 + 2 + 120, 2);
}

TEST_F(ScriptedRun, AControlThatNeverShowsEndsTheRunWithStatusThree) {
    Script("tap ShowChallenges 1\nwait 5\n");
    EXPECT_EQ(app::RunHeadless(options), 3);
    app::GameSession session(options);
    RunToItsEnd(session);
    EXPECT_EQ(session.failure(), "input: ShowChallenges was not shown by line 1");
    EXPECT_EQ(session.Finish(), 3);
}

TEST_F(ScriptedRun, TheScriptsSeedIsTheRunsUnlessTheCommandLineGivesOne) {
    Script("seed 77\n");
    {
        // The inner scope closes this session before the next one opens the same store.
        app::GameSession session(options);
        EXPECT_EQ(session.seed(), 77u);
    }
    options.seed = 5;
    app::GameSession session(options);
    EXPECT_EQ(session.seed(), 5u);
}

TEST(ScriptOptions, InputAndRecordTakeAFileEach) {
    const auto both = app::test::Parse({"--headless", "--input", "a.txt", "--record=b.txt"});
    ASSERT_EQ(both.error, "");
    EXPECT_EQ(both.options.inputPath, "a.txt");
    EXPECT_EQ(both.options.recordPath, "b.txt");
    for (const char* option : {"--input", "--record"}) {
        SCOPED_TRACE(option);
        // The option as the last word and the option with nothing after its equals sign must give
        // the same message.
        EXPECT_EQ(app::test::Parse({option}).error,
                  std::string("crease: option '") + option + "' needs a file");
        EXPECT_EQ(app::test::Parse({std::string(option) + "="}).error,
                  std::string("crease: option '") + option + "' needs a file");
    }
}

}  // namespace
