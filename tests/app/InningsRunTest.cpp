// Whole innings played headless by the autoplay batter, as `crease --headless --play ...
// --autoplay` plays them, checked ball by ball through the match report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/PlayerPrefsX.h"

namespace {

namespace fs = std::filesystem;

// Values stay as text until asked for. Both getters throw when the key is absent, and Int also
// when the text is no number, so a field dropped from the report fails the test instead of passing
// as 0.
struct Line {
    std::map<std::string, std::string> fields;
    int Int(const std::string& key) const { return std::stoi(fields.at(key)); }
    const std::string& Str(const std::string& key) const { return fields.at(key); }
};

// The report's objects are flat: "key":number or "key":"text" (no escapes in our texts
// beyond \" and \\).
Line ParseLine(const std::string& text) {
    Line line;
    size_t i = 0;
    // Expects i on the opening quote and leaves it just past the closing one. A backslash is
    // dropped and the character after it kept, so an escaped quote does not end the string.
    auto readString = [&](std::string& out) {
        ++i;  // opening quote
        for (; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            out += text[i];
        }
        ++i;  // closing quote
    };
    // Each turn jumps to the next quote, which skips braces and commas. From
    // {"runs":12,"label":"w"} it reads runs, then the digits 12, then finds the quote of label and
    // reads w.
    while ((i = text.find('"', i)) != std::string::npos) {
        std::string key, value;
        readString(key);
        if (i >= text.size() || text[i] != ':') break;
        ++i;
        if (i < text.size() && text[i] == '"') {
            readString(value);
        } else {
            // Only digits and minus signs are taken, so a number must be whole: 1.5 would be kept
            // as 1.
            while (i < text.size() &&
                   (text[i] == '-' || std::isdigit(static_cast<unsigned char>(text[i]))))
                value += text[i++];
        }
        line.fields[key] = value;
    }
    return line;
}

// The number of balls in a need line "NEED 53 RUNS FROM 19 BALLS", or nothing.
std::optional<int> BallsInNeedLine(const std::string& need) {
    const auto from = need.find("FROM ");
    if (from == std::string::npos) return std::nullopt;
    // Five is the length of "FROM ", and stoi stops at the first character after the digits: "19
    // BALLS" gives 19.
    return std::stoi(need.substr(from + 5));
}

// The folder goes when the test's scope ends, also when an ASSERT returns early. Declare it before
// anything that uses files inside it.
class TempDir {
  public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
        char name[] = "/tmp/crease-innings-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

struct Innings {
    std::vector<Line> balls;
    // A list rather than one entry, so that a test can tell a missing or repeated result from a
    // single one.
    std::vector<Line> results;
    std::vector<Line> matches;
    bool challengeArraysOfOneLength = true;
    int maxBallCount = 0;
};

// Plays one innings to its result (or two hours of frames), checking the over keeper's ball
// count after every frame.
Innings Play(const std::string& play, int challenge, std::uint32_t seed, float skill,
             const fs::path& dir) {
    app::Options options;
    options.headless = true;
    options.play = play;
    options.challengeNumber = challenge;
    options.autoplay = true;
    options.skill = skill;
    options.seed = seed;
    // Both files are named after the seed alone. Two innings in one folder need different seeds,
    // or the second would start from the first one's stored settings.
    options.prefsPath = (dir / ("p" + std::to_string(seed) + ".db")).string();
    options.reportPath = (dir / ("r" + std::to_string(seed) + ".jsonl")).string();
    Innings innings;
    {
        // Made before the session and so destroyed after it, which keeps the session's shutdown
        // messages captured too. The block ends before the report is read, so the session is gone
        // by then.
        engine::LogCapture quiet;
        app::GameSession session(options);
        EXPECT_EQ(session.error(), "");
        // 432000 frames of a sixtieth of a second are two hours of play. An innings that never
        // finishes leaves the loop here and shows up as a missing result.
        for (long frame = 0; frame < 2L * 60 * 60 * 60; ++frame) {
            session.scene().Step(1.0f / 60.0f);
            // Taken before the check for the end, so the final frame counts as well.
            innings.maxBallCount =
                std::max(innings.maxBallCount, game::OverManager::instance->currentOverBallCount);
            if (session.InningsDone()) break;
        }
        const auto* c = game::ChallengeCreator::instance;
        // The challenge lists are parallel, one entry per challenge in each, so they are compared
        // with the length of the first. This has to happen while the session is alive.
        const size_t n = c->targetCategory.size();
        innings.challengeArraysOfOneLength =
            c->targetRuns.size() == n && c->targetRemainingWickets.size() == n &&
            c->targetRemainingOvers.size() == n && c->targetCurrentRuns.size() == n &&
            c->challengesStatus.size() == n;
    }
    std::ifstream in(options.reportPath);
    for (std::string text; std::getline(in, text);) {
        // Each line of the report is one object and must carry an "event"; kinds other than these
        // three are passed over.
        Line line = ParseLine(text);
        const std::string& event = line.Str("event");
        if (event == "ball") innings.balls.push_back(line);
        if (event == "result") innings.results.push_back(line);
        if (event == "match") innings.matches.push_back(line);
    }
    return innings;
}

// Only the variable's presence matters: set to 0 or to nothing, it still counts.
bool Sanitized() {
    return std::getenv("CREASE_SANITIZED") != nullptr;
}

// Every ball keeps the score believable: runs rise by a cricket amount, wickets by one at a
// "w", labels from the strip's set, and the match ends in one result.
TEST(InningsSoak, AutoplayInningsKeepTheScoreInvariants) {
    struct Run {
        std::string play;
        int challenge;
    };
    std::vector<Run> runs;
    for (int c = 1; c <= 9; ++c) runs.push_back({"challenge", c});
    runs.push_back({"full", 0});
    // Nine challenges and the full match make 10 innings a round, so two rounds give the 20 asked
    // for at the end.
    const int rounds = Sanitized() ? 1 : 2;
    const std::set<std::string> labels = {"0", "1", "2", "3", "4", "6", "w"};
    const std::set<int> runSteps = {0, 1, 2, 3, 4, 6};
    std::map<std::string, int> seen;
    TempDir dir;
    int played = 0;
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < runs.size(); ++i) {
            // Keeps indexes 0, 3, 6 and 9: challenges 1, 4 and 7 and the full match.
            if (Sanitized() && i % 3 != 0) continue;  // a shorter soak under the sanitizers
            // Seeds run 1 to 10 in the first round and 1001 to 1010 in the second, so no innings
            // shares its files with another.
            const auto seed = static_cast<std::uint32_t>(1000 * round + i + 1);
            const Innings innings = Play(runs[i].play, runs[i].challenge, seed, 0.8f, dir.path);
            ++played;
            SCOPED_TRACE(runs[i].play + " " + std::to_string(runs[i].challenge) + " seed " +
                         std::to_string(seed));
            ASSERT_FALSE(innings.balls.empty());
            ASSERT_EQ(innings.results.size(), 1u);
            EXPECT_TRUE(innings.challengeArraysOfOneLength);
            // The count is looked at between frames, so the sixth ball must have rolled it over
            // within its own frame. The report's own ball number runs from 1 to 6 instead.
            EXPECT_LE(innings.maxBallCount, 5);
            // -1 means no ball seen yet. The first ball only sets the starting score; from then on
            // each is compared with the one before. Going from 12 for 2 to 16 for 2 passes, to 17
            // for 2 fails, and 12 for 3 needs the label "w".
            int lastRuns = -1, lastWickets = -1;
            for (const Line& ball : innings.balls) {
                const std::string label = ball.Str("label");
                EXPECT_TRUE(labels.count(label)) << label;
                ++seen[label];
                const int r = ball.Int("runs"), w = ball.Int("wickets");
                EXPECT_GE(w, 0);
                EXPECT_LE(w, 10);
                EXPECT_GE(ball.Int("ball"), 1);
                EXPECT_LE(ball.Int("ball"), 6);
                if (lastRuns >= 0) {
                    EXPECT_TRUE(runSteps.count(r - lastRuns)) << r - lastRuns;
                    EXPECT_EQ(w - lastWickets, label == "w" ? 1 : 0);
                }
                lastRuns = r;
                lastWickets = w;
            }
            const Line& result = innings.results.front();
            EXPECT_TRUE(result.Str("result") == "Won" || result.Str("result") == "Lost");
            // The result must repeat the score of the last ball reported, so no runs or wickets
            // may slip in between the two.
            EXPECT_EQ(result.Int("runs"), lastRuns);
            EXPECT_EQ(result.Int("wickets"), lastWickets);
        }
    }
    if (!Sanitized()) {
        EXPECT_GE(played, 20);
        // Shows that the checks above met every kind of ball. The shorter sanitizer run has too
        // few innings to promise that.
        for (const auto& label : labels) EXPECT_GT(seen[label], 0) << "never saw " << label;
    }
}

TEST(InningsRun, AChallengeRecordsItsResultOnlyOnItself) {
    TempDir dir;
    const Innings innings = Play("challenge", 1, 3, 0.8f, dir.path);
    ASSERT_EQ(innings.results.size(), 1u);
    // Play named the store after seed 3. It is opened again here to check what was saved, not what
    // the session held in memory.
    auto store = engine::OpenPreferenceStore(dir.path / "p3.db");
    const auto status = game::PlayerPrefsX::GetStringArray(*store, "challengesStatus");
    ASSERT_EQ(status.size(), 9u);
    // Challenge 1 is at index 0. The other eight must still be empty, which means not played.
    EXPECT_EQ(status[0], innings.results.front().Str("result"));
    for (size_t i = 1; i < status.size(); ++i) EXPECT_EQ(status[i], "") << i;
}

TEST(InningsRun, AFullMatchEndsWhenItsNeedLineRunsOut) {
    TempDir dir;
    const Innings innings = Play("full", 0, 5, 0.8f, dir.path);
    ASSERT_EQ(innings.results.size(), 1u);
    ASSERT_FALSE(innings.balls.empty());
    // The need line never counts below zero balls while the match goes on.
    for (const Line& ball : innings.balls) {
        // A need line without "FROM " gives no count and is passed over.
        const auto balls = BallsInNeedLine(ball.Str("need"));
        if (balls) {
            EXPECT_GE(*balls, 0) << ball.Str("need");
        }
    }
}

TEST(InningsRun, AChallengeOutsideTheListIsRefused) {
    TempDir dir;
    app::Options options;
    options.headless = true;
    options.play = "challenge";
    // One past the nine in the list. The refusal arrives as the session's error text, not as an
    // exception.
    options.challengeNumber = 10;
    options.prefsPath = (dir.path / "p.db").string();
    engine::LogCapture quiet;
    app::GameSession session(options);
    EXPECT_NE(session.error().find("no challenge 10"), std::string::npos) << session.error();
}

TEST(InningsRun, AReportThatCannotBeWrittenIsRefused) {
    TempDir dir;
    app::Options options;
    options.headless = true;
    options.play = "practice";
    // The folder "missing" is never created, so the report cannot be opened.
    options.reportPath = (dir.path / "missing" / "r.jsonl").string();
    options.prefsPath = (dir.path / "p.db").string();
    app::GameSession session(options);
    EXPECT_NE(session.error().find("cannot write the report"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path / "p.db"));  // nothing was started or saved
}

}  // namespace
