// The report's lines come from what the game says: a match starting, a ball counted, a screen
// shown or hidden, a shot landing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/InningsLog.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "scene/field/RunLayers.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/ui/WagonWheel.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/crease-report-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Is(const std::string& line, const std::string& event) {
    return line.rfind("{\"event\":\"" + event + "\"", 0) == 0;
}

// The whole number after "key": in a line.
int Field(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key << " in " << line;
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 3);
}

std::string Text(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":\"");
    if (at == std::string::npos) return "";
    const auto from = at + key.size() + 4;
    return line.substr(from, line.find('"', from) - from);
}

// The `"shot":[x,z]` of a ball line, or "".
std::string Shot(const std::string& line) {
    const auto at = line.find("\"shot\":[");
    if (at == std::string::npos) return "";
    return line.substr(at + 8, line.find(']', at) - at - 8);
}

// A session of the real stadium that plays headless frames until its run is over.
struct Session {
    app::Options options;
    std::unique_ptr<app::GameSession> session;
    explicit Session(const fs::path& dir) {
        options.headless = true;
        options.prefsPath = (dir / "p.db").string();
        options.reportPath = (dir / "r.jsonl").string();
    }
    app::GameSession& Start() {
        session = std::make_unique<app::GameSession>(options);
        EXPECT_EQ(session->error(), "");
        return *session;
    }
    void Play(long frames) {
        for (long i = 0; i < frames; ++i) {
            if (!session->BeforeFrame()) break;
            session->scene().Step(1.0f / 60);
            if (session->AfterFrame()) break;
        }
    }
};

// A challenge's report opens with its match line, read from the over keeper as the first
// ball is due, and its first ball line is the first ball the over keeper counts: no wicket is
// written for the wickets the challenge starts with.
TEST(ReportLines, AChallengeOpensWithItsMatchLineAndItsFirstCountedBall) {
    for (const int challenge : {1, 3, 7}) {
        SCOPED_TRACE(challenge);
        TempDir dir;
        Session s(dir.path);
        s.options.play = "challenge";
        s.options.challengeNumber = challenge;
        s.options.autoplay = true;
        s.options.seed = 9;
        engine::LogCapture quiet;
        s.Start();
        s.Play(60 * 60);
        // The screens a match start hides and shows have lines of their own; the innings'
        // lines are the rest.
        std::vector<std::string> lines;
        for (const std::string& line : Lines(s.options.reportPath))
            if (!Is(line, "screen")) lines.push_back(line);
        ASSERT_GE(lines.size(), 2u);
        const auto store = engine::OpenPreferenceStore(s.options.prefsPath);
        const auto at = [&](const char* key) {
            return game::PlayerPrefsX::GetIntArray(*store, key)
                .at(static_cast<size_t>(challenge - 1));
        };
        const std::string& match = lines[0];
        ASSERT_TRUE(Is(match, "match")) << match;
        EXPECT_EQ(Text(match, "mode"), "ChallengeMode");
        EXPECT_EQ(Field(match, "target"), at("targetRuns"));
        EXPECT_EQ(Field(match, "over"), at("targetRemainingOvers"));
        EXPECT_EQ(Field(match, "wickets"), 10 - at("targetRemainingWickets"));
        EXPECT_EQ(Field(match, "runs"), at("targetCurrentRuns"));
        EXPECT_EQ(Text(match, "player"), "IND");
        EXPECT_EQ(Text(match, "opponent"), "PAK");

        const std::string& first = lines[1];
        ASSERT_TRUE(Is(first, "ball")) << first;
        EXPECT_EQ(Field(first, "over"), Field(match, "over"));
        EXPECT_EQ(Field(first, "ball"), 1);
        EXPECT_EQ(Field(first, "wickets"),
                  Field(match, "wickets") + (Text(first, "label") == "w" ? 1 : 0));
    }
}

// Each scoring ball was hit and carries where it went; the innings log the wagon wheel draws
// from holds the very same points, ball for ball.
TEST(ReportLines, ShotPointsAgreeWithTheInningsLogAndSixesLeaveTheGround) {
    TempDir dir;
    Session s(dir.path);
    s.options.play = "full";
    s.options.autoplay = true;
    s.options.skill = 0.95f;
    s.options.seed = 12;
    engine::LogCapture quiet;
    app::GameSession& session = s.Start();
    s.Play(2L * 60 * 60 * 60);
    std::vector<std::string> balls;
    for (const auto& line : Lines(s.options.reportPath))
        if (Is(line, "ball")) balls.push_back(line);
    const auto& logged = session.innings().balls();
    ASSERT_EQ(logged.size(), balls.size());
    ASSERT_GT(balls.size(), 10u);
    const auto centre = scene::field::kGroundCentre;
    int sixes = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(balls[i]);
        const std::string label = Text(balls[i], "label");
        EXPECT_EQ(logged[i].label, label);
        const std::string shot = Shot(balls[i]);
        ASSERT_EQ(logged[i].shot.has_value(), !shot.empty());
        if (label == "1" || label == "2" || label == "3" || label == "4" || label == "6") {
            EXPECT_FALSE(shot.empty());
        }
        if (shot.empty()) continue;
        char text[64];
        std::snprintf(text, sizeof text, "%.2f,%.2f", logged[i].shot->x, logged[i].shot->z);
        EXPECT_EQ(shot, text);
        if (label == "6") {
            ++sixes;
            // A six comes down beyond the rope, or is seen off at it.
            const double dx = logged[i].shot->x - centre.x;
            const double dz = logged[i].shot->z + scene::pitch::kCreaseZ - centre.z;
            EXPECT_GE(std::hypot(dx, dz), scene::field::kRunLayerRadii[3] - 1);
        }
    }
    EXPECT_GT(sixes, 0);

    // The result screens' wagon wheels drew exactly the report's scoring shots.
    std::vector<std::string> scoring;
    for (const auto& line : balls) {
        const std::string label = Text(line, "label");
        if (!Shot(line).empty() && label != "0" && label != "w")
            scoring.push_back(label + "@" + Shot(line));
    }
    ASSERT_FALSE(session.wagonWheels().empty());
    for (const scene::ui::WagonWheel* wheel : session.wagonWheels()) {
        std::vector<std::string> drawn;
        for (const auto& shot : wheel->shots()) {
            char text[64];
            std::snprintf(text, sizeof text, "%d@%.2f,%.2f", shot.runs, shot.x, shot.z);
            drawn.push_back(text);
        }
        EXPECT_EQ(drawn, scoring);
    }
}

// The game's screens are reported as they are shown and hidden; other objects are not.
TEST(ReportLines, ScreensAreWrittenAsTheyAreShownAndHidden) {
    TempDir dir;
    Session s(dir.path);
    engine::LogCapture quiet;
    app::GameSession& session = s.Start();
    engine::Scene& scene = session.scene();
    auto& pause = scene.CreateObject("pauseScreen");
    auto& other = scene.CreateObject("pauseScreenBackground");
    pause.SetActive(false);
    other.SetActive(false);
    s.Play(1);
    pause.SetActive(false);  // no change, no line
    pause.SetActive(true);
    s.Play(1);
    const auto lines = Lines(s.options.reportPath);
    const std::vector<std::string> expected = {
        "{\"event\":\"screen\",\"name\":\"pauseScreen\",\"shown\":false}",
        "{\"event\":\"screen\",\"name\":\"pauseScreen\",\"shown\":true}"};
    EXPECT_EQ(lines, expected);
}

// A scripted run ends when the game asks to quit, whatever its script still holds.
TEST(ReportLines, AQuitRequestEndsTheRun) {
    TempDir dir;
    const fs::path script = dir.path / "s.txt";
    std::ofstream(script) << "wait 600\n";
    Session s(dir.path);
    s.options.inputPath = script.string();
    engine::LogCapture quiet;
    app::GameSession& session = s.Start();
    long frames = 0;
    for (; frames < 1000; ++frames) {
        if (frames == 30) session.scene().events.Emit("quit");
        ASSERT_TRUE(session.BeforeFrame());
        session.scene().Step(1.0f / 60);
        if (session.AfterFrame()) break;
    }
    EXPECT_EQ(frames, 30);
}

// A player taps from the welcome screen through level select into the challenge list, steps
// to challenge 3, accepts it, lets the autoplay batter bat it out and goes back to the menu:
// the screen lines follow that path, the match line holds challenge 3's figures, and only
// challenge 3 has a result stored.
TEST(ReportLines, AScriptedPathFromTheWelcomeScreenPlaysChallengeThreeAndReturns) {
    TempDir dir;
    const fs::path script = dir.path / "path.txt";
    std::ofstream(script) << "tap HideWelcomeScreen\n"
                             "tap EnableProMode\n"
                             "tap ShowChallenges\n"
                             "tap BackToDetailsUI\n"
                             "tap ShowNextChallenge\n"
                             "tap ShowNextChallenge\n"
                             "tap AcceptThisChallenge\n"
                             "# The innings takes longer than a tap's usual wait.\n"
                             "tap BackToMenu 3000\n";
    Session s(dir.path);
    s.options.inputPath = script.string();
    s.options.autoplay = true;
    s.options.seed = 5;
    engine::LogCapture quiet;
    s.Start();
    s.Play(60L * 60 * 60);
    ASSERT_EQ(s.session->failure(), "");

    std::vector<std::string> shown;
    std::string match;
    bool resultAfterMatch = false;
    for (const std::string& line : Lines(s.options.reportPath)) {
        if (Is(line, "screen") && line.find("\"shown\":true") != std::string::npos)
            shown.push_back(Text(line, "name"));
        if (Is(line, "match")) match = line;
        if (Is(line, "result") && !match.empty()) resultAfterMatch = true;
    }
    const std::vector<std::string> path = {"themeSelectScreen", "levelSelectScreen",
                                           "dressingRoomUI", "challengesScreen", "gameHUDPanel"};
    ASSERT_GE(shown.size(), path.size() + 2);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5), path);
    const std::string& result = shown[5];
    EXPECT_TRUE(result == "breakupYouWin" || result == "breakupYouLose") << result;
    // BackToMenu leaves the result for the menus.
    EXPECT_NE(shown.back(), result);
    EXPECT_TRUE(resultAfterMatch);

    const auto store = engine::OpenPreferenceStore(s.options.prefsPath);
    const auto third = [&](const char* key) {
        return game::PlayerPrefsX::GetIntArray(*store, key).at(2);
    };
    ASSERT_FALSE(match.empty());
    EXPECT_EQ(Text(match, "mode"), "ChallengeMode");
    EXPECT_EQ(Field(match, "target"), third("targetRuns"));
    EXPECT_EQ(Field(match, "over"), third("targetRemainingOvers"));
    EXPECT_EQ(Field(match, "wickets"), 10 - third("targetRemainingWickets"));
    EXPECT_EQ(Field(match, "runs"), third("targetCurrentRuns"));
    const auto status = game::PlayerPrefsX::GetStringArray(*store, "challengesStatus");
    ASSERT_EQ(status.size(), 9u);
    for (size_t i = 0; i < status.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 2)
            EXPECT_TRUE(status[i] == "Won" || status[i] == "Lost") << status[i];
        else
            EXPECT_EQ(status[i], "");
    }
}

}  // namespace
